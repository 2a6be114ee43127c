#pragma once

#include "packages/obek/Runtime/Cue/AudioCue.h"
#include "packages/obek/Runtime/Spatial/SpatialSettings.h"

#include "engine/audio/AudioMixerGroup.h"

#include <cstdint>
#include <memory>

namespace Kelmora::AudioModule::Cue {

// A sound-effect cue (create menu "Kelmora/OBEK/SfxCue", names start "CUE_SFX_"). Fields "audioClips",
// "isSpatial", "spatialSettings", "playbackSettings".
class SfxCue : public AudioCue {
public:
    // How the cue plays. Fields as named; volume is a package volume (0 to 2).
    struct PlaybackSettings {
        float playbackProbability = 1.0f;
        float reverbZoneMix = 0.5f;
        std::shared_ptr<Engine::AudioMixerGroup> mixerGroup;
        float volume = 1.0f;
        float pitch = 1.0f;
        float pitchOffsetMin = 0.0f;
        float pitchOffsetMax = 0.0f;
        bool hasConcurrencyLimit = false;
        bool isRoundRobin = false;
        std::int32_t concurrencyLimit = 1;

        // pitch + (min + (max − min) × r), r drawn from [0, 1].
        float NextPitch() const;
        // "pitchOffsetMin > pitchOffsetMax" when the offsets are the wrong way round, else empty.
        const char* Validate() const;

        static void Describe(Engine::TypeDescription<PlaybackSettings>& type);
    };

    static void Describe(Engine::TypeDescription<SfxCue>& type);
    void OnValidate() override;

    bool IsSpatial() const { return isSpatial; }
    void SetSpatial(bool value) { isSpatial = value; }
    const Spatial::SpatialSettings& SpatialSettings() const { return spatialSettings; }
    Spatial::SpatialSettings& MutableSpatialSettings() { return spatialSettings; }
    const PlaybackSettings& GetPlaybackSettings() const { return playbackSettings; }
    PlaybackSettings& MutablePlaybackSettings() { return playbackSettings; }

private:
    bool isSpatial = false;
    Spatial::SpatialSettings spatialSettings;
    PlaybackSettings playbackSettings;
};

} // namespace Kelmora::AudioModule::Cue

ENGINE_TYPE_NAME(Kelmora::AudioModule::Cue::SfxCue, "Kelmora.AudioModule.Cue.SfxCue")
ENGINE_TYPE_NAME(Kelmora::AudioModule::Cue::SfxCue::PlaybackSettings,
                 "Kelmora.AudioModule.Cue.SfxCue.PlaybackSettings")
