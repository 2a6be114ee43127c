#pragma once

// Engine::HapticsLibrary: plays preset vibration patterns on the VibrationDevice. Each preset is a short
// list of segments (table in engine/haptics/README.md); PlayPreset stretches every duration by
// `timeScale` and scales every amplitude by `intensity`, clamped to [0, 1]. The global enable flag
// (on by default) lets calls through: while it is off a call is still accepted and recorded, and the
// device plays nothing. Every call is recorded (Calls()) whatever the flag says. Both records and the
// flag go back to their defaults when the engine runtime ends. Main thread only.
//
//   HapticsLibrary::PlayPreset(HapticPresetType::LightImpact, 1.0f, 1.0f);
//   HapticsLibrary::SetHapticsEnabled(false);     // the player switched vibration off

#include "engine/haptics/HapticPresetType.h"
#include "engine/haptics/VibrationSegment.h"

#include <vector>

namespace Engine {

class HapticsLibrary {
public:
    struct Call {
        HapticPresetType preset = HapticPresetType::None;
        float timeScale = 1.0f;
        float intensity = 1.0f;

        bool operator==(const Call&) const = default;
    };

    HapticsLibrary() = delete;

    static void PlayPreset(HapticPresetType preset, float timeScale, float intensity);

    static bool HapticsEnabled();
    static void SetHapticsEnabled(bool enabled);

    // The segments of `preset` as the table holds them (time scale 1, intensity 1, start time 0); none
    // for None or a value outside the table.
    static std::vector<VibrationSegment> Pattern(HapticPresetType preset);

    static const std::vector<Call>& Calls();
    static void ClearCalls();
};

} // namespace Engine
