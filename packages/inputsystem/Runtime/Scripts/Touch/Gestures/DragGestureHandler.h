#pragma once

// Kelmora::InputSystem::Touch::Gestures::DragGestureHandler: once the first record has come at least
// minDragDistance from its start and lasted longer than maxSwipeDuration, a drag raises OnDrag and a
// release OnRelease, each claiming. Press never claims. The drag correction is taken from the screen
// height when the handler is made.

#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/TouchInputSettings.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/DragInput.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/IGestureHandler.h"

namespace Kelmora::InputSystem::Touch::Gestures {

class DragGestureHandler : public IGestureHandler, public Engine::IDisposable {
public:
    using Interfaces = Engine::DI::Interfaces<IGestureHandler>;
    using Inject = Engine::DI::Inject<Settings::TouchInputSettings>;
    explicit DragGestureHandler(Settings::TouchInputSettings settings)
        : settings(settings), dragCorrection(settings.DragCorrection()) {}

    Engine::Event<DragInput> OnDrag;
    Engine::Event<DragInput> OnRelease;

    bool TryHandlePress(const std::vector<ActiveGesture>&, std::int32_t) override { return false; }
    bool TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    bool TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    void Dispose() override;

private:
    bool IsDrag(const std::vector<ActiveGesture>& data) const;
    DragInput Record(const ActiveGesture& gesture) const;

    Settings::TouchInputSettings settings;
    float dragCorrection;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

ENGINE_TYPE_NAME(Kelmora::InputSystem::Touch::Gestures::DragGestureHandler,
                 "Kelmora.InputSystem.Touch.Gestures.DragGestureHandler")
