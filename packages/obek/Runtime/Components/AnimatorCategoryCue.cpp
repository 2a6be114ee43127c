/*
 * Plays a category through the SfxCategoryCue on the animator's own object when a state is
 * entered. The forced-change check comes first, so a forced transition neither plays nor logs. The
 * component is looked up again on each enter, so one added or removed at run time is noticed.
 */
#include "packages/obek/Runtime/Components/AnimatorCategoryCue.h"

#include "packages/obek/Runtime/Components/SfxCategoryCue.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Kelmora::AudioModule::Components {

// Hashed once, so the parameter scan compares integers instead of strings.
const int AnimatorCategoryCue::ForceChange = Engine::Animator::StringToHash("ForceChange");

void AnimatorCategoryCue::Describe(Engine::TypeDescription<AnimatorCategoryCue>& type) {
    type.Field("cueCategory", &AnimatorCategoryCue::cueCategory)
        .Field("explicitRequireListener", &AnimatorCategoryCue::explicitRequireListener);
}

// Scans the parameters before reading the value, so a controller that has no such parameter counts
// as not forced. One with the same name but another type, such as a trigger, does not match
// either.
bool AnimatorCategoryCue::IsForcedChange(const Engine::Animator& animator) {
    for (const Engine::AnimatorControllerParameter& parameter : animator.parameters())
        if (parameter.nameHash() == ForceChange && parameter.type == Engine::AnimatorControllerParameterType::Bool)
            return animator.GetBool(ForceChange);
    return false;
}

void AnimatorCategoryCue::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (IsForcedChange(animator))
        return;
    if (auto* category = animator.gameObject().GetComponent<SfxCategoryCue>()) {
        category->Play_SFX(cueCategory);
        return;
    }
    if (explicitRequireListener)
        Engine::Debug::LogFormat(Engine::LogType::Error, "Не найден {0} на {1}", "SfxCategoryCue",
                                 animator.gameObject().name());
}

// The copy shares the category asset with this instance; only the pointer is duplicated.
std::shared_ptr<Engine::StateMachineBehaviour> AnimatorCategoryCue::Instantiate() const {
    auto copy = std::make_shared<AnimatorCategoryCue>();
    copy->SetName(name());
    copy->cueCategory = cueCategory;
    copy->explicitRequireListener = explicitRequireListener;
    return copy;
}

} // namespace Kelmora::AudioModule::Components
