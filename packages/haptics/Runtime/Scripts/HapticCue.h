#pragma once

#include "packages/haptics/Runtime/Scripts/HapticPreset.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

namespace Kelmora::Haptics {

// A haptic cue asset (create menu "Kelmora/Haptic/Cue", default name "HapticCue"): one preset pattern and
// the time scale it is played with. Fields "preset" and "feedbackTimeScale".
//
// Only the data so far: playing a cue (PlayFeedback through the haptics library) comes with the haptics
// package. Until the package has a target of its own this header stays self-contained.
class HapticCue : public Engine::ScriptableObject {
public:
    HapticCue() = default;

    static void Describe(Engine::TypeDescription<HapticCue>& type) {
        type.Field("preset", &HapticCue::preset).Field("feedbackTimeScale", &HapticCue::feedbackTimeScale);
    }

    HapticPreset Preset() const { return preset; }
    void SetPreset(HapticPreset value) { preset = value; }
    float FeedbackTimeScale() const { return feedbackTimeScale; }
    void SetFeedbackTimeScale(float value) { feedbackTimeScale = value; }

private:
    HapticPreset preset = HapticPreset::LightImpact;
    float feedbackTimeScale = 1.0f;
};

} // namespace Kelmora::Haptics

ENGINE_TYPE_NAME(Kelmora::Haptics::HapticCue, "Kelmora.Haptics.HapticCue")
