#pragma once

#include "packages/obek/Runtime/Cue/AudioCue.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

namespace Kelmora::AudioModule::Cue {

// A music cue (create menu "Kelmora/OBEK/MusicCue", names start "CUE_MUSIC_"): the clips of one theme,
// played one after another in random order while the theme is the music player's head. Fields
// "audioClips" and "playbackSettings".
class MusicCue : public AudioCue {
public:
    // Field "volume", a package volume (0 to 2).
    struct PlaybackSettings {
        float volume = 1.0f;

        static void Describe(Engine::TypeDescription<PlaybackSettings>& type);
    };

    static void Describe(Engine::TypeDescription<MusicCue>& type);
    void OnValidate() override;

    const PlaybackSettings& GetPlaybackSettings() const { return playbackSettings; }
    PlaybackSettings& MutablePlaybackSettings() { return playbackSettings; }

private:
    PlaybackSettings playbackSettings;
};

} // namespace Kelmora::AudioModule::Cue

ENGINE_TYPE_NAME(Kelmora::AudioModule::Cue::MusicCue, "Kelmora.AudioModule.Cue.MusicCue")
ENGINE_TYPE_NAME(Kelmora::AudioModule::Cue::MusicCue::PlaybackSettings,
                 "Kelmora.AudioModule.Cue.MusicCue.PlaybackSettings")
