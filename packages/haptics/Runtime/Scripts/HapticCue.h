#pragma once

#include "packages/haptics/Runtime/Scripts/HapticPreset.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

namespace Kelmora::Haptics {

// A haptic cue asset (create menu "Kelmora/Haptic/Cue", default name "HapticCue"): one preset pattern and
// the time scale it is played with. Fields "preset" and "feedbackTimeScale".
//
// PlayFeedback plays it through HapticManager whatever the library's enable switch says: callers that
// honour a player setting test it themselves.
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

    // HapticManager::PlayHaptic(preset, feedbackTimeScale, feedbackIntensity).
    void PlayFeedback(float feedbackIntensity) const;

private:
    HapticPreset preset = HapticPreset::LightImpact;
    float feedbackTimeScale = 1.0f;
};

} // namespace Kelmora::Haptics

ENGINE_TYPE_NAME(Kelmora::Haptics::HapticCue, "Kelmora.Haptics.HapticCue")
