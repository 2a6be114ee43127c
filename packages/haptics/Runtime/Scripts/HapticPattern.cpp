/*
 * Plays one preset from the test window, reading both sliders at the moment of the call, so moving
 * a slider affects the next play and not one already started.
 */
#include "packages/haptics/Runtime/Scripts/HapticPattern.h"

#include "packages/haptics/Runtime/Scripts/HapticManager.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::Haptics {

namespace {

float ValueOr1(const Engine::Ref<Engine::UI::Slider>& slider) {
    const Engine::UI::Slider* set = slider.Get();
    return set != nullptr ? set->value() : 1.0f;
}

} // namespace

void HapticPattern::Describe(Engine::TypeDescription<HapticPattern>& type) {
    type.Field("preset", &HapticPattern::preset)
        .Field("intensitySlider", &HapticPattern::intensitySlider)
        .Field("timeSlider", &HapticPattern::timeSlider);
}

void HapticPattern::PlayHaptic() {
    // PlayHaptic takes the time scale before the intensity; both are floats, so swapped arguments
    // would still compile.
    HapticManager::PlayHaptic(preset, ValueOr1(timeSlider), ValueOr1(intensitySlider));
}

} // namespace Kelmora::Haptics
