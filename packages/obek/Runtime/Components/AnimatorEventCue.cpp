/*
 * Triggers an EventCue found at the moment a state is entered, leaving the cue, playback state and
 * sound position to that component. Nothing is cached, so a component added later is found on the
 * next enter.
 */
#include "packages/obek/Runtime/Components/AnimatorEventCue.h"

#include "packages/obek/Runtime/Components/EventCue.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Kelmora::AudioModule::Components {

void AnimatorEventCue::Describe(Engine::TypeDescription<AnimatorEventCue>& type) {
    type.Field("shouldLookupParent", &AnimatorEventCue::shouldLookupParent);
}

void AnimatorEventCue::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    Engine::GameObject& owner = animator.gameObject();
    // The animator's own object wins over its ancestors. With the parent lookup off, an EventCue
    // on a parent is ignored and the error is logged.
    EventCue* cue = owner.GetComponent<EventCue>();
    if (cue == nullptr && shouldLookupParent)
        cue = owner.GetComponentInParent<EventCue>(true);
    if (cue == nullptr) {
        Engine::Debug::LogFormat(Engine::LogType::Error, "Не найден {0} на {1}", "EventCue", owner.name());
        return;
    }
    cue->Play_SFX();
}

// The lookup flag is the one setting to carry over; a new field must be added here too, or copies
// will run with its default.
std::shared_ptr<Engine::StateMachineBehaviour> AnimatorEventCue::Instantiate() const {
    auto copy = std::make_shared<AnimatorEventCue>();
    copy->SetName(name());
    copy->shouldLookupParent = shouldLookupParent;
    return copy;
}

} // namespace Kelmora::AudioModule::Components
