/*
 * Lists the ambience playback settings by name for the type description; each name equals its
 * member's, and the volume's range is enforced by AmbienceCue::OnValidate, not here.
 */
#include "packages/obek/Runtime/Cue/PlaybackSettings.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Cue {

void PlaybackSettings::Describe(Engine::TypeDescription<PlaybackSettings>& type) {
    type.Field("volume", &PlaybackSettings::volume)
        .Field("audioMixerGroup", &PlaybackSettings::audioMixerGroup)
        .Field("loop", &PlaybackSettings::loop)
        .Field("bypassReverbZones", &PlaybackSettings::bypassReverbZones)
        .Field("bypassEffects", &PlaybackSettings::bypassEffects);
}

} // namespace Kelmora::AudioModule::Cue
