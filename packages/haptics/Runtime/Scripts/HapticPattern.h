#pragma once

#include "packages/haptics/Runtime/Scripts/HapticPreset.h"

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Slider.h"

namespace Kelmora::Haptics {

// A button of the haptics test window: PlayHaptic() plays `preset` with the intensity slider's value and
// the time slider's value (1 for a slider that is not set). Fields "preset", "intensitySlider",
// "timeSlider".
class HapticPattern : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<HapticPattern>& type);

    void PlayHaptic();

    void SetPreset(HapticPreset value) { preset = value; }
    void SetSliders(Engine::UI::Slider* intensity, Engine::UI::Slider* time) {
        intensitySlider = intensity;
        timeSlider = time;
    }

private:
    HapticPreset preset = HapticPreset::LightImpact;
    Engine::Ref<Engine::UI::Slider> intensitySlider;
    Engine::Ref<Engine::UI::Slider> timeSlider;
};

} // namespace Kelmora::Haptics

ENGINE_TYPE_NAME(Kelmora::Haptics::HapticPattern, "Kelmora.Haptics.HapticPattern")
