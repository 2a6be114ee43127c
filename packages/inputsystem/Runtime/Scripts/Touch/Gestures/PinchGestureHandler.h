#pragma once

// Kelmora::InputSystem::Touch::Gestures::PinchGestureHandler: claims a press when exactly two records
// exist; a drag or release with exactly two records whose squared separation changed by at least
// minPinchDistance (square pixels) since their previous positions raises OnPinch and claims.

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/TouchInputSettings.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/IGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/PinchInput.h"

namespace Kelmora::InputSystem::Touch::Gestures {

class PinchGestureHandler : public IGestureHandler {
public:
    using Interfaces = Engine::DI::Interfaces<IGestureHandler>;
    using Inject = Engine::DI::Inject<Settings::TouchInputSettings>;
    explicit PinchGestureHandler(Settings::TouchInputSettings settings) : settings(settings) {}

    Engine::Event<PinchInput> OnPinch;

    bool TryHandlePress(const std::vector<ActiveGesture>& data, std::int32_t) override {
        return data.size() == 2;
    }
    bool TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    bool TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;

private:
    bool TryPinch(const std::vector<ActiveGesture>& data);

    Settings::TouchInputSettings settings;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

ENGINE_TYPE_NAME(Kelmora::InputSystem::Touch::Gestures::PinchGestureHandler,
                 "Kelmora.InputSystem.Touch.Gestures.PinchGestureHandler")
