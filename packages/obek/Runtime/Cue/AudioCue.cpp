/*
 * Describes the clip list shared by the cue types and draws a random clip from it.
 */
#include "packages/obek/Runtime/Cue/AudioCue.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Random.h"

namespace Kelmora::AudioModule::Cue {

void AudioCue::Describe(Engine::TypeDescription<AudioCue>& type) {
    type.Field("audioClips", &AudioCue::audioClips);
}

std::shared_ptr<Engine::AudioClip> AudioCue::NextClip() const {
    if (audioClips.empty())
        return nullptr;
    // The upper bound is exclusive: three clips give index 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(audioClips.size()));
    return audioClips[static_cast<std::size_t>(index)];
}

} // namespace Kelmora::AudioModule::Cue
