#pragma once

// Kelmora::InputSystem::Touch::Gestures::TapGestureHandler: last of the gesture handlers. A release of
// the only record whose Distance is at most maxTapDrift and whose duration is at most maxTapDuration
// raises OnTap and claims; press and drag never claim.

#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/TouchInputSettings.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/IGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/TapInput.h"

namespace Kelmora::InputSystem::Touch::Gestures {

class TapGestureHandler : public IGestureHandler, public Engine::IDisposable {
public:
    using Interfaces = Engine::DI::Interfaces<IGestureHandler>;
    using Inject = Engine::DI::Inject<Settings::TouchInputSettings>;
    explicit TapGestureHandler(Settings::TouchInputSettings settings) : settings(settings) {}

    Engine::Event<TapInput> OnTap;

    bool TryHandlePress(const std::vector<ActiveGesture>&, std::int32_t) override { return false; }
    bool TryHandleDrag(const std::vector<ActiveGesture>&, std::int32_t) override { return false; }
    bool TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    void Dispose() override { OnTap.Clear(); }

private:
    Settings::TouchInputSettings settings;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

ENGINE_TYPE_NAME(Kelmora::InputSystem::Touch::Gestures::TapGestureHandler,
                 "Kelmora.InputSystem.Touch.Gestures.TapGestureHandler")
