/*
 * Turns a preset into timed vibration segments: a fixed table gives the steps, and start times are
 * the running sum of the durations. PlayPreset scales the steps and sends them to the
 * VibrationDevice, beginning at the present real time, while Pattern returns them unscaled from
 * zero. The call log and the enable flag live in the state shared through HapticsDetail::State.
 */
#include "engine/haptics/HapticsLibrary.h"

#include "engine/core/Time.h"
#include "engine/haptics/HapticsState.h"
#include "engine/haptics/VibrationDevice.h"

#include <algorithm>

namespace Engine {

namespace {

// Amplitude, frequency, duration (s) of each segment; start times follow from the durations.
struct Step {
    float amplitude;
    float frequency;
    float duration;
};

// A step with amplitude 0 is a pause between pulses. It is a step of its own because its duration
// pushes back the start of the next one.
std::vector<Step> Steps(HapticPresetType preset) {
    switch (preset) {
    case HapticPresetType::Selection:
        return {{0.5f, 1.0f, 0.02f}};
    case HapticPresetType::Success:
        return {{0.5f, 0.7f, 0.05f}, {0.0f, 0.0f, 0.1f}, {1.0f, 1.0f, 0.1f}};
    case HapticPresetType::Warning:
        return {{1.0f, 0.8f, 0.1f}, {0.0f, 0.0f, 0.1f}, {0.5f, 0.6f, 0.05f}};
    case HapticPresetType::Failure:
        return {{0.8f, 0.5f, 0.1f}, {0.0f, 0.0f, 0.05f}, {0.8f, 0.5f, 0.1f}, {0.0f, 0.0f, 0.05f},
                {1.0f, 0.3f, 0.2f}};
    case HapticPresetType::LightImpact:
        return {{0.4f, 0.5f, 0.04f}};
    case HapticPresetType::MediumImpact:
        return {{0.7f, 0.4f, 0.06f}};
    case HapticPresetType::HeavyImpact:
        return {{1.0f, 0.2f, 0.08f}};
    case HapticPresetType::RigidImpact:
        return {{1.0f, 1.0f, 0.03f}};
    case HapticPresetType::SoftImpact:
        return {{0.5f, 0.1f, 0.1f}};
    case HapticPresetType::None:
        break;
    }
    // Reached by None and by a value cast from outside the enum; with no steps, nothing is played.
    return {};
}

} // namespace

void HapticsLibrary::PlayPreset(HapticPresetType preset, float timeScale, float intensity) {
    HapticsDetail::State().calls.push_back(Call{preset, timeScale, intensity});
    if (!HapticsDetail::State().enabled)
        return;
    double start = Time::realtimeSinceStartup();
    for (const Step& step : Steps(preset)) {
        const float duration = step.duration * timeScale;
        // Clamped after the multiplication: 0.8 at intensity 1.5 gives 1.2 and plays at 1.
        const float amplitude = std::clamp(step.amplitude * intensity, 0.0f, 1.0f);
        VibrationDevice::Play(VibrationSegment{amplitude, step.frequency, duration, start});
        // Success at timeScale 2 has durations 0.1, 0.2 and 0.2, so its segments begin 0, 0.1 and
        // 0.3 seconds after the call.
        start += duration;
    }
}

bool HapticsLibrary::HapticsEnabled() {
    return HapticsDetail::State().enabled;
}

void HapticsLibrary::SetHapticsEnabled(bool enabled) {
    HapticsDetail::State().enabled = enabled;
}

std::vector<VibrationSegment> HapticsLibrary::Pattern(HapticPresetType preset) {
    std::vector<VibrationSegment> segments;
    double start = 0.0;
    for (const Step& step : Steps(preset)) {
        segments.push_back(VibrationSegment{step.amplitude, step.frequency, step.duration, start});
        start += step.duration;
    }
    return segments;
}

const std::vector<HapticsLibrary::Call>& HapticsLibrary::Calls() {
    return HapticsDetail::State().calls;
}

void HapticsLibrary::ClearCalls() {
    HapticsDetail::State().calls.clear();
}

} // namespace Engine
