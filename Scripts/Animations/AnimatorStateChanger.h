#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Game::Animations {

// Sets animator parameters on the animator of its own object, by name hash.
//
// So far only the float and trigger setters the round uses, passed straight to the animator (which
// ignores, with a warning, a parameter it does not have); remembering the values and applying them again
// when the object is re-enabled comes with the game's animation helpers. No fields.
class AnimatorStateChanger : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<AnimatorStateChanger>& type);

    void SetFloat(int id, float value);
    void SetTrigger(int id);

    Engine::Animator* TargetAnimator() const { return animator.Get(); }

    void Awake() override;

private:
    Engine::Animator* FindAnimator();

    Engine::Ref<Engine::Animator> animator;
};

} // namespace Game::Animations

ENGINE_TYPE_NAME(Game::Animations::AnimatorStateChanger, "Game.Animations.AnimatorStateChanger")
