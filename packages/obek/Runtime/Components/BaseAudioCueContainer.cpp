/*
 * Gives derived cue components a shared path to the scheduler: they pass a cue to Handle, which
 * adds the playback state and a transform to play from.
 */
#include "packages/obek/Runtime/Components/BaseAudioCueContainer.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Components {

void BaseAudioCueContainer::Describe(Engine::TypeDescription<BaseAudioCueContainer>& type) {
    type.Field("state", &BaseAudioCueContainer::state).Field("sourceTransform", &BaseAudioCueContainer::sourceTransform);
}

void BaseAudioCueContainer::Construct(std::shared_ptr<AudioCueSource> source) {
    audioCueSource = std::move(source);
}

void BaseAudioCueContainer::Awake() {
    // Fills only an empty reference, so a transform assigned before Awake is kept.
    if (!sourceTransform)
        sourceTransform = &transform();
}

void BaseAudioCueContainer::Handle(const std::shared_ptr<Cue::SfxCue>& cue) {
    if (!cue || !audioCueSource)
        return;
    // Falls back to the own transform once more, since the reference can be empty before Awake or
    // after its target is gone.
    const Engine::Transform* from = sourceTransform.Get();
    audioCueSource->Handle(cue, state, from != nullptr ? *from : transform());
}

} // namespace Kelmora::AudioModule::Components
