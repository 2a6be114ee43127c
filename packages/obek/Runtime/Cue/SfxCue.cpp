/*
 * Describes sound-effect cues, limits their settings to the permitted ranges and computes a varied
 * pitch for a playback. OnValidate clamps first and then asks Validate about the offsets, while
 * NextPitch reads the settings as they stand.
 */
#include "packages/obek/Runtime/Cue/SfxCue.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Kelmora::AudioModule::Cue {

float SfxCue::PlaybackSettings::NextPitch() const {
    const float r = Engine::Random::value();
    // With pitch 1, offsets -0.2 to 0.2 and r = 0.75, the offset is 0.1 and the result 1.1.
    const float offset = pitchOffsetMin + (pitchOffsetMax - pitchOffsetMin) * r;
    return pitch + offset;
}

// Returns a string literal, never null, so OnValidate can test its first character; equal offsets
// pass.
const char* SfxCue::PlaybackSettings::Validate() const {
    return pitchOffsetMin > pitchOffsetMax ? "pitchOffsetMin > pitchOffsetMax" : "";
}

void SfxCue::PlaybackSettings::Describe(Engine::TypeDescription<PlaybackSettings>& type) {
    type.Field("playbackProbability", &PlaybackSettings::playbackProbability)
        .Field("reverbZoneMix", &PlaybackSettings::reverbZoneMix)
        .Field("mixerGroup", &PlaybackSettings::mixerGroup)
        .Field("volume", &PlaybackSettings::volume)
        .Field("pitch", &PlaybackSettings::pitch)
        .Field("pitchOffsetMin", &PlaybackSettings::pitchOffsetMin)
        .Field("pitchOffsetMax", &PlaybackSettings::pitchOffsetMax)
        .Field("hasConcurrencyLimit", &PlaybackSettings::hasConcurrencyLimit)
        .Field("isRoundRobin", &PlaybackSettings::isRoundRobin)
        .Field("concurrencyLimit", &PlaybackSettings::concurrencyLimit);
}

void SfxCue::Describe(Engine::TypeDescription<SfxCue>& type) {
    type.Base<AudioCue>()
        .Field("isSpatial", &SfxCue::isSpatial)
        .Field("spatialSettings", &SfxCue::spatialSettings)
        .Field("playbackSettings", &SfxCue::playbackSettings);
}

void SfxCue::OnValidate() {
    // The editor's range limits, applied to what a file holds.
    PlaybackSettings& s = playbackSettings;
    s.playbackProbability = std::clamp(s.playbackProbability, 0.0f, 1.0f);
    s.reverbZoneMix = std::clamp(s.reverbZoneMix, 0.0f, 1.1f);
    s.volume = std::clamp(s.volume, 0.0f, 2.0f);
    s.pitch = std::clamp(s.pitch, -3.0f, 3.0f);
    s.pitchOffsetMin = std::clamp(s.pitchOffsetMin, -3.0f, 3.0f);
    s.pitchOffsetMax = std::clamp(s.pitchOffsetMax, -3.0f, 3.0f);
    // Runs after the clamps, so it judges the limited values: offsets 5 and 4 both become 3 and
    // raise no warning. Reversed offsets are only reported, not swapped.
    const char* problem = s.Validate();
    if (*problem != '\0')
        Engine::Debug::LogWarning(std::string(name()) + ": " + problem);
}

} // namespace Kelmora::AudioModule::Cue
