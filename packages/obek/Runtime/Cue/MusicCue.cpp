/*
 * Describes a music cue on top of the AudioCue fields and limits its volume on validation.
 */
#include "packages/obek/Runtime/Cue/MusicCue.h"

#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"

#include "engine/assets/TypeDescription.h"

#include <algorithm>

namespace Kelmora::AudioModule::Cue {

void MusicCue::PlaybackSettings::Describe(Engine::TypeDescription<PlaybackSettings>& type) {
    type.Field("volume", &PlaybackSettings::volume);
}

void MusicCue::Describe(Engine::TypeDescription<MusicCue>& type) {
    // The base call brings in "audioClips", which is private to AudioCue and can't be named here.
    type.Base<AudioCue>().Field("playbackSettings", &MusicCue::playbackSettings);
}

void MusicCue::OnValidate() {
    playbackSettings.volume = std::clamp(playbackSettings.volume, 0.0f, AudioModuleSettings::maxVolumeScale);
}

} // namespace Kelmora::AudioModule::Cue
