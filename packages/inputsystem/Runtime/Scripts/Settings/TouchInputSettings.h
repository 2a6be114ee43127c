#pragma once

// The gesture thresholds (a serialised value of KelmoraInputSettings). With these class defaults every
// quick single release is a tap (maxTapDrift 5 exceeds any Distance) and no swipe is possible
// (minSwipeDistance 10 is beyond what 0.05 s can gather); the settings asset's values decide in
// practice. maxDoubleTapDelay is read by nothing.

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

#include <cstdint>

namespace Kelmora::InputSystem::Settings {

struct TouchInputSettings {
    float maxTapDuration = 0.2f;
    float maxDoubleTapDelay = 0.2f;
    float minLongtapDuration = 0.5f;
    float longtapDuration = 3.0f;
    float maxTapDrift = 5.0f;
    float maxSwipeDuration = 0.05f;
    float minSwipeDistance = 10.0f;
    float minDragDistance = 0.01f;
    float maxLongTapDistance = 0.02f;
    float swipeDirectionSamenessThreshold = 0.6f;
    float minPinchDistance = 1.0f;
    float swipeSensitivity = 2.0f;
    std::int32_t referenceResolution = 1920;

    // swipeSensitivity / the screen height in pixels * referenceResolution.
    float DragCorrection() const;

    bool operator==(const TouchInputSettings&) const = default;
    static void Describe(Engine::TypeDescription<TouchInputSettings>& type);
};

} // namespace Kelmora::InputSystem::Settings

ENGINE_TYPE_NAME(Kelmora::InputSystem::Settings::TouchInputSettings,
                 "Kelmora.InputSystem.Settings.TouchInputSettings")
