/*
 * The four setters funnel into Set, which drops ids the animator does not declare, stores the
 * value through Remember and pushes it to the animator only while that is active and enabled.
 * OnEnable replays the store, so values set on a switched-off model still reach it. The vector
 * keeps first-set order and the index map points into it by position, so entries are appended and
 * never removed or reordered.
 */
#include "Scripts/Animations/AnimatorStateChanger.h"

#include "Scripts/Animations/BoolParameter.h"
#include "Scripts/Animations/FloatParameter.h"
#include "Scripts/Animations/IntParameter.h"
#include "Scripts/Animations/TriggerParameter.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <string>

namespace Game::Animations {

namespace {

// The alternative held by the variant fixes the parameter's kind for good; what remains after int,
// float and bool is std::monostate, the trigger.
std::unique_ptr<AnimatorParameter> MakeParameter(int id, const AnimatorParameter::Value& value) {
    if (const int* number = std::get_if<int>(&value))
        return std::make_unique<IntParameter>(id, *number);
    if (const float* real = std::get_if<float>(&value))
        return std::make_unique<FloatParameter>(id, *real);
    if (const bool* flag = std::get_if<bool>(&value))
        return std::make_unique<BoolParameter>(id, *flag);
    return std::make_unique<TriggerParameter>(id);
}

const char* KindOf(const AnimatorParameter::Value& value) {
    // Indexed by the variant's alternative, so the order must match AnimatorParameter::Value: a
    // float has index 2 and gives "Float".
    static const char* const kinds[] = {"Trigger", "Int", "Float", "Bool"};
    return kinds[value.index()];
}

} // namespace

void AnimatorStateChanger::Describe(Engine::TypeDescription<AnimatorStateChanger>& type) {
    (void)type;
}

void AnimatorStateChanger::Awake() {
    FindAnimator();
}

Engine::Animator* AnimatorStateChanger::FindAnimator() {
    // Looked up again on each call while no animator is held. The name hashes are gathered in the
    // same step, so Set can consult them as soon as it has a pointer.
    if (!animator) {
        animator = GetComponent<Engine::Animator>();
        if (Engine::Animator* found = animator.Get())
            for (const Engine::AnimatorControllerParameter& parameter : found->parameters())
                animatorParams.insert(parameter.nameHash());
    }
    return animator.Get();
}

void AnimatorStateChanger::SetInteger(int id, int value) {
    // The static type of the argument selects the variant alternative, and with it the kind that
    // is remembered.
    Set(id, value);
}

void AnimatorStateChanger::SetBool(int id, bool value) {
    Set(id, value);
}

void AnimatorStateChanger::SetFloat(int id, float value) {
    Set(id, value);
}

void AnimatorStateChanger::SetTrigger(int id) {
    Set(id, std::monostate{});
}

void AnimatorStateChanger::Rebind() {
    if (Engine::Animator* target = FindAnimator())
        target->Rebind();
}

void AnimatorStateChanger::Set(int id, AnimatorParameter::Value value) {
    Engine::Animator* target = FindAnimator();
    if (target == nullptr || animatorParams.count(id) == 0)
        return;
    // Stored before the active check, so a value set while the animator is inactive is kept for
    // OnEnable to apply.
    AnimatorParameter* parameter = Remember(id, value);
    if (parameter != nullptr && target->isActiveAndEnabled())
        parameter->ApplyParameter(*target);
}

AnimatorParameter* AnimatorStateChanger::Remember(int id, const AnimatorParameter::Value& value) {
    auto found = parameterIndex.find(id);
    if (found == parameterIndex.end()) {
        // The size before push_back is the index the new entry will get: the first parameter is
        // stored at 0, the second at 1. Swapping the two statements would make each index one too
        // high.
        parameterIndex.emplace(id, parameters.size());
        parameters.push_back(MakeParameter(id, value));
        return parameters.back().get();
    }
    AnimatorParameter& parameter = *parameters[found->second];
    if (parameter.UpdateValue(value))
        return &parameter;
    Engine::Debug::LogWarning("AnimatorStateChanger on '" + gameObject().name() + "': parameter " +
                                  std::to_string(id) + " is remembered as " + parameter.Kind() + "; the " +
                                  KindOf(value) + " value is ignored.",
                              this);
    // Null tells Set to leave the animator alone, so the earlier value stays both remembered and
    // applied.
    return nullptr;
}

std::vector<int> AnimatorStateChanger::RememberedIds() const {
    std::vector<int> ids;
    for (const std::unique_ptr<AnimatorParameter>& parameter : parameters)
        ids.push_back(parameter->Id());
    return ids;
}

void AnimatorStateChanger::OnEnable() {
    Engine::Animator* target = FindAnimator();
    if (target == nullptr)
        return;
    for (const std::unique_ptr<AnimatorParameter>& parameter : parameters)
        parameter->ApplyParameter(*target);
}

} // namespace Game::Animations
