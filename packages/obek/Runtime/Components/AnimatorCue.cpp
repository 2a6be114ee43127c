/*
 * Plays one fixed cue through an injected AudioCueSource when a state is entered. Construct has to
 * run first: until then, or without a cue, entering the state does nothing.
 */
#include "packages/obek/Runtime/Components/AnimatorCue.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"

namespace Kelmora::AudioModule::Components {

void AnimatorCue::Describe(Engine::TypeDescription<AnimatorCue>& type) {
    type.Field("state", &AnimatorCue::state).Field("cue", &AnimatorCue::cue);
}

void AnimatorCue::Construct(std::shared_ptr<AudioCueSource> source) {
    audioCueSource = std::move(source);
}

void AnimatorCue::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (cue && audioCueSource)
        audioCueSource->Handle(cue, state, animator.transform());
}

// The audio source is not carried over, so a copy stays silent until its own Construct is called.
// The playback state is copied by value, while the cue asset is shared.
std::shared_ptr<Engine::StateMachineBehaviour> AnimatorCue::Instantiate() const {
    auto copy = std::make_shared<AnimatorCue>();
    copy->SetName(name());
    copy->state = state;
    copy->cue = cue;
    return copy;
}

} // namespace Kelmora::AudioModule::Components
