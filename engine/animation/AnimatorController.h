#pragma once

// Engine::AnimatorController: the description an Animator plays, reduced to what the game needs: one
// layer whose states have a length and a loop flag, parameters (float, int, bool, trigger) and
// transitions fired by triggers. Built in code or loaded from a JSON asset:
//
//   auto controller = std::make_shared<AnimatorController>();
//   controller->AddParameter("OpenWindow", AnimatorControllerParameterType::Trigger)
//       .AddState("Idle", 1.0f, true)
//       .AddState("OpenWindow", 0.25f)
//       .AddAnyStateTransition("OpenWindow", "OpenWindow");
//   animator->SetRuntimeAnimatorController(controller);
//
// State hashes: the short name hash is Animator::StringToHash(name), the full path hash is
// Animator::StringToHash(layerName + "." + name).

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorControllerState.h"
#include "engine/animation/AnimatorControllerTransition.h"
#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <string>
#include <vector>

namespace Engine {

class AnimatorController : public ScriptableObject {
public:
    AnimatorController() = default;

    static void Describe(TypeDescription<AnimatorController>& type);

    std::string layerName = "Base Layer";
    // The state a layer starts in and returns to on Rebind; empty means the first state.
    std::string defaultState;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerState> states;
    std::vector<AnimatorControllerTransition> transitions;

    AnimatorController& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorController& AddParameter(AnimatorControllerParameter parameter);
    AnimatorController& AddState(std::string name, float length, bool loop = false);
    AnimatorController& AddTransition(std::string from, std::string to, std::string trigger);
    AnimatorController& AddAnyStateTransition(std::string to, std::string trigger);

    // Throws ArgumentException naming the fault: a parameter or state without a name or named twice
    // (or two names with the same hash), a negative or non-finite length, an unknown default state, a
    // transition from or to an unknown state, or one whose trigger is not a trigger parameter.
    void Validate() const;

    void OnValidate() override { Validate(); }
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::AnimatorController, "Engine.AnimatorController")
