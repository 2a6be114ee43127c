/*
 * Turns one step of pointer movement into a resolution-independent camera factor and lists the
 * settings' fields for the engine's type description. The factor depends on the screen height at
 * the moment of the call, so a caller that stores it keeps the old value after a resize.
 */
#include "packages/inputsystem/Runtime/Scripts/Settings/TouchInputSettings.h"

#include "engine/assets/TypeDescription.h"
#include "engine/camera/Screen.h"

namespace Kelmora::InputSystem::Settings {

float TouchInputSettings::DragCorrection() const {
    // With sensitivity 2, a height of 960 and a reference of 1920 the factor is 4; at a height of
    // 1920 it is 2.
    return swipeSensitivity / static_cast<float>(Engine::Screen::height()) *
           static_cast<float>(referenceResolution);
}

// A field added to the struct stays out of the description until it gets its own line here.
void TouchInputSettings::Describe(Engine::TypeDescription<TouchInputSettings>& type) {
    type.Field("maxTapDuration", &TouchInputSettings::maxTapDuration)
        .Field("maxDoubleTapDelay", &TouchInputSettings::maxDoubleTapDelay)
        .Field("minLongtapDuration", &TouchInputSettings::minLongtapDuration)
        .Field("longtapDuration", &TouchInputSettings::longtapDuration)
        .Field("maxTapDrift", &TouchInputSettings::maxTapDrift)
        .Field("maxSwipeDuration", &TouchInputSettings::maxSwipeDuration)
        .Field("minSwipeDistance", &TouchInputSettings::minSwipeDistance)
        .Field("minDragDistance", &TouchInputSettings::minDragDistance)
        .Field("maxLongTapDistance", &TouchInputSettings::maxLongTapDistance)
        .Field("swipeDirectionSamenessThreshold", &TouchInputSettings::swipeDirectionSamenessThreshold)
        .Field("minPinchDistance", &TouchInputSettings::minPinchDistance)
        .Field("swipeSensitivity", &TouchInputSettings::swipeSensitivity)
        .Field("referenceResolution", &TouchInputSettings::referenceResolution);
}

} // namespace Kelmora::InputSystem::Settings
