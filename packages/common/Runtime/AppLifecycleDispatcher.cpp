/*
 * Sends the engine callbacks and the manual commands through Apply, which drops repeats; focus
 * arrives inverted, because focus lost means paused.
 */
#include "packages/common/Runtime/AppLifecycleDispatcher.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::Common {

void AppLifecycleDispatcher::Describe(Engine::TypeDescription<AppLifecycleDispatcher>&) {}

void AppLifecycleDispatcher::OnApplicationFocus(bool isFocused) {
    Apply(!isFocused);
}

void AppLifecycleDispatcher::OnApplicationPause(bool isPaused) {
    Apply(isPaused);
}

void AppLifecycleDispatcher::Pause() {
    Apply(true);
}

void AppLifecycleDispatcher::Unpause() {
    Apply(false);
}

void AppLifecycleDispatcher::Apply(bool isPaused) {
    if (isPaused == isAlreadyPaused) {
        return;
    }
    // Set before the event, so listeners that ask IsPaused() or call back in see the new state.
    isAlreadyPaused = isPaused;
    OnPause.Invoke(isPaused);
}

} // namespace Kelmora::Common
