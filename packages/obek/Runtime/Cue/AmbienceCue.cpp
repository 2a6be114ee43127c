/*
 * Describes the ambience cue's clip and playback settings, and keeps the volume within the
 * package's range on validation.
 */
#include "packages/obek/Runtime/Cue/AmbienceCue.h"

#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"

#include "engine/assets/TypeDescription.h"

#include <algorithm>

namespace Kelmora::AudioModule::Cue {

void AmbienceCue::Describe(Engine::TypeDescription<AmbienceCue>& type) {
    type.Field("clip", &AmbienceCue::clip).Field("playbackSettings", &AmbienceCue::playbackSettings);
}

void AmbienceCue::OnValidate() {
    // A volume of -0.5 becomes 0; one above maxVolumeScale becomes maxVolumeScale.
    playbackSettings.volume = std::clamp(playbackSettings.volume, 0.0f, AudioModuleSettings::maxVolumeScale);
}

} // namespace Kelmora::AudioModule::Cue
