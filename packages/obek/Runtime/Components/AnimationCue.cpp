/*
 * Forwards the cue it is given to the base container's Handle, which drops a null cue and adds the
 * component's playback state and source transform.
 */
#include "packages/obek/Runtime/Components/AnimationCue.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Components {

void AnimationCue::Describe(Engine::TypeDescription<AnimationCue>& type) {
    type.Base<BaseAudioCueContainer>();
}

void AnimationCue::Play_SFX(const std::shared_ptr<Cue::SfxCue>& sfxCue) {
    Handle(sfxCue);
}

} // namespace Kelmora::AudioModule::Components
