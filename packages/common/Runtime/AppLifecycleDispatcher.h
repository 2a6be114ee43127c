#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

namespace Kelmora::Common {

// Folds the engine's focus and pause callbacks into one paused state and raises OnPause only when it
// changes: losing focus pauses, and a later resume unpauses even while focus is still lost. So focus
// loss followed by a pause raises OnPause(true) once.
class AppLifecycleDispatcher : public Engine::MonoBehaviour {
public:
    // No serialised fields; described so that scenes can name the component.
    static void Describe(Engine::TypeDescription<AppLifecycleDispatcher>& type);

    // true when the application becomes paused, false when it resumes.
    Engine::Event<bool> OnPause;

    void OnApplicationFocus(bool isFocused) override;
    void OnApplicationPause(bool isPaused) override;

    // Editor commands "Pause" and "Unpause".
    void Pause();
    void Unpause();

    bool IsPaused() const { return isAlreadyPaused; }

private:
    void Apply(bool isPaused);

    bool isAlreadyPaused = false;
};

} // namespace Kelmora::Common

ENGINE_TYPE_NAME(Kelmora::Common::AppLifecycleDispatcher, "Kelmora.Common.AppLifecycleDispatcher")
