#pragma once

#include "Scripts/Animations/AnimatorParameter.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Game::Animations {

// Sets animator parameters on the animator of its own object, by name hash, and remembers them: when
// the component is enabled again it applies every remembered parameter in the order each was first set
// (triggers fire again), so a model switched off and on returns to the state last asked of it.
//
// A parameter the animator does not have is neither set nor remembered. Each name keeps the kind it was
// first set with: setting it with another kind logs a warning and changes nothing. The animator is looked
// up when first needed, as a bot sets parameters before this component's Awake. No fields.
class AnimatorStateChanger : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<AnimatorStateChanger>& type);

    void SetInteger(int id, int value);
    void SetBool(int id, bool value);
    void SetFloat(int id, float value);
    void SetTrigger(int id);
    // Puts the animator back in its initial state (the remembered values stay remembered).
    void Rebind();

    Engine::Animator* TargetAnimator() const { return animator.Get(); }
    // The remembered parameters' hashes in the order they are applied again.
    std::vector<int> RememberedIds() const;

    void Awake() override;
    void OnEnable() override;

private:
    Engine::Animator* FindAnimator();
    void Set(int id, AnimatorParameter::Value value);
    // The remembered parameter for `id` updated with `value`, or a new one; null for a kind mismatch.
    AnimatorParameter* Remember(int id, const AnimatorParameter::Value& value);

    std::vector<std::unique_ptr<AnimatorParameter>> parameters;
    std::unordered_map<int, std::size_t> parameterIndex;
    Engine::Ref<Engine::Animator> animator;
    std::unordered_set<int> animatorParams;
};

} // namespace Game::Animations

ENGINE_TYPE_NAME(Game::Animations::AnimatorStateChanger, "Game.Animations.AnimatorStateChanger")
