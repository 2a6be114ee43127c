#include "Scripts/Animations/AnimatorStateChanger.h"

#include "engine/assets/TypeDescription.h"

namespace Game::Animations {

void AnimatorStateChanger::Describe(Engine::TypeDescription<AnimatorStateChanger>& type) {
    (void)type;
}

void AnimatorStateChanger::Awake() {
    animator = GetComponent<Engine::Animator>();
}

Engine::Animator* AnimatorStateChanger::FindAnimator() {
    // A setter may be called before Awake (a bot's start runs first on a fresh object).
    if (!animator)
        animator = GetComponent<Engine::Animator>();
    return animator.Get();
}

void AnimatorStateChanger::SetFloat(int id, float value) {
    if (Engine::Animator* target = FindAnimator())
        target->SetFloat(id, value);
}

void AnimatorStateChanger::SetTrigger(int id) {
    if (Engine::Animator* target = FindAnimator())
        target->SetTrigger(id);
}

} // namespace Game::Animations
