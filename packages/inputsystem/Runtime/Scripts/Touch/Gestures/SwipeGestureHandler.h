/*
 * Declares a handler that holds no gesture state of its own: each call judges the record it is
 * given, so a swipe may be raised while the pointer is still down.
 */
#pragma once

// Kelmora::InputSystem::Touch::Gestures::SwipeGestureHandler: a drag or release of the only record
// whose RelativeTravelDistance reaches minSwipeDistance within maxSwipeDuration, at least
// swipeDirectionSamenessThreshold straight, raises OnSwipe and claims. Press never claims.

#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/inputsystem/Runtime/Scripts/Settings/TouchInputSettings.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/IGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/SwipeInput.h"

namespace Kelmora::InputSystem::Touch::Gestures {

class SwipeGestureHandler : public IGestureHandler, public Engine::IDisposable {
public:
    using Interfaces = Engine::DI::Interfaces<IGestureHandler>;
    using Inject = Engine::DI::Inject<Settings::TouchInputSettings>;
    // The settings are held by value, so later changes to the caller's copy do not reach this
    // handler.
    explicit SwipeGestureHandler(Settings::TouchInputSettings settings) : settings(settings) {}

    // Raised synchronously from TrySwipe, before the claim is returned to the caller.
    Engine::Event<SwipeInput> OnSwipe;

    bool TryHandlePress(const std::vector<ActiveGesture>&, std::int32_t) override { return false; }
    bool TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    bool TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t inputId) override;
    // Drops the subscribers only; the tests would still run and claim after it.
    void Dispose() override { OnSwipe.Clear(); }

private:
    // Returns true only after raising OnSwipe; a list with no record or several is refused before
    // any record is read.
    bool TrySwipe(const std::vector<ActiveGesture>& data);

    Settings::TouchInputSettings settings;
};

} // namespace Kelmora::InputSystem::Touch::Gestures

ENGINE_TYPE_NAME(Kelmora::InputSystem::Touch::Gestures::SwipeGestureHandler,
                 "Kelmora.InputSystem.Touch.Gestures.SwipeGestureHandler")
