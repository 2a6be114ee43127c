#pragma once

// Kelmora::InputSystem::Touch::InteractionDispatcher: turns the pointer reports of the
// PointerInputManager into ActiveGesture records (one per pointer that is down, in press order) and
// offers each press, move and release to the gesture handlers in their order. While no handler owns
// the interaction, the first that returns true becomes the owner; from then on only the owner hears
// events (its result ignored) until the last record is released. A pause drops every record and the
// owner without asking anyone.
//
// A handler that throws is logged to the engine's exception log and counts as not claiming; the next
// handler is asked, and a release still removes its record.

#include "engine/core/EventSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/inputsystem/Runtime/Scripts/InputData/PointerInput.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/ActiveGesture.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/IGestureHandler.h"

#include <memory>
#include <vector>

namespace Kelmora::InputSystem {
class PointerInputManager;
}

namespace Kelmora::InputSystem::Touch {

class InteractionDispatcher : public Engine::DI::IInitializable, public Engine::IDisposable {
public:
    using Interfaces = Engine::DI::Interfaces<>;
    using Inject = Engine::DI::Inject<std::shared_ptr<PointerInputManager>,
                                      std::vector<std::shared_ptr<Gestures::IGestureHandler>>,
                                      Common::AppLifecycleDispatcher*>;
    InteractionDispatcher(std::shared_ptr<PointerInputManager> inputManager,
                          std::vector<std::shared_ptr<Gestures::IGestureHandler>> gestureHandlers,
                          Common::AppLifecycleDispatcher* appLifecycleDispatcher);

    void Initialize() override;
    void Dispose() override;
    void Reset();

    const std::vector<ActiveGesture>& ActiveGestures() const { return activeGestures; }
    Gestures::IGestureHandler* ActiveHandler() const { return activeHandler; }

private:
    enum class Kind { Press, Drag, Release };

    void OnPressed(const InputData::PointerInput& input, double time);
    void OnReleased(const InputData::PointerInput& input, double time);
    void OnPause(bool paused);
    ActiveGesture* Find(std::int32_t inputId);
    void Offer(Kind kind, std::int32_t inputId);
    bool Ask(Gestures::IGestureHandler& handler, Kind kind, std::int32_t inputId);

    std::shared_ptr<PointerInputManager> inputManager;
    std::vector<std::shared_ptr<Gestures::IGestureHandler>> gestureHandlers;
    Engine::Ref<Common::AppLifecycleDispatcher> appLifecycleDispatcher;
    std::vector<ActiveGesture> activeGestures;
    Gestures::IGestureHandler* activeHandler = nullptr;
    std::vector<Engine::EventSubscription> subscriptions;
};

} // namespace Kelmora::InputSystem::Touch

ENGINE_TYPE_NAME(Kelmora::InputSystem::Touch::InteractionDispatcher,
                 "Kelmora.InputSystem.Touch.InteractionDispatcher")
