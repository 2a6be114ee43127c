#pragma once

// Engine::Animator: plays layer 0 of an AnimatorController. Parameters are read and written by name
// hash (StringToHash) or by name; a trigger stays set until a transition consumes it or ResetTrigger
// clears it. Transitions and time are applied at the animator's update, which the frame loop runs in
// PostLateUpdate (after the camera rig) for every animator that is active and enabled, with
// Time::deltaTime() or, in UnscaledTime mode, Time::unscaledDeltaTime(). One update, in this order:
//   1. the first transition whose trigger is set fires: "any state" transitions first, then those of the
//      current state, each group in declaration order; the trigger is consumed and the layer enters the
//      target state at time 0 (one transition per update, taking no time);
//   2. the state's time advances by the update's delta time.
// So a trigger set during a frame's Update shows as a new current state from the next frame's Update on.
//
// In asset files the component has the fields "controller" (the controller asset, by path or GUID) and
// "updateMode" ("Normal" or "UnscaledTime").
//
// State and parameters are kept while the animator is disabled or its object inactive; Rebind (and
// assigning a controller) puts the default state and the parameters' defaults back.
//
// State behaviours (StateMachineBehaviour): the animator makes its own instances of its controller's
// behaviours when it binds the controller, and calls them as layer 0 changes state: the default state's
// OnStateEnter at the first update after a bind or Rebind; then, on each transition or Play, the old
// state's OnStateExit before the new state's OnStateEnter. When the animator is injected (its game
// object is), each injectable instance is injected too; instances made by a later bind are not.
//
// Misuse of a parameter (an unknown name or hash, or a setter of the wrong type) is logged as a warning
// and ignored, as game code expects from the engine; a bad controller is rejected when assigned
// (AnimatorController::Validate).

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorUpdateMode.h"
#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class StateMachineBehaviour;

class Animator final : public Behaviour, public DI::IInjectable {
public:
    // Position among the PostLateUpdate systems.
    static constexpr int PlayerLoopOrder = 100;

    Animator();
    ~Animator() override;

    // A stable 32-bit hash of `name` (CRC-32), the id of parameters and states.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Validates the controller (ArgumentException), then rebinds. Null leaves the animator without states.
    // The controller is read when assigned: later edits of it count from the next assignment.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    static void Describe(TypeDescription<Animator>& type);

    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // 1 with a controller, 0 without.
    int layerCount() const { return controller_ ? 1 : 0; }

    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const;
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value);
    // Also reads whether a trigger is set.
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const;
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(int id);
    void SetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name);

    // Layer 0's current state; every field zero without a controller or states. Another layer index
    // throws ArgumentOutOfRangeException.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // `stateId` is a short name hash or a full path hash.
    bool HasState(int layerIndex, int stateId) const;

    // Enters the state at once (no trigger, no update needed), at `normalizedTime`. `stateNameHash` is a
    // short name hash or a full path hash; `layer` -1 means layer 0. An unknown state is logged as a
    // warning and changes nothing.
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

    // Back to the default state at time 0, parameters to their defaults, triggers unset.
    void Rebind();

    // The controller's parameters with their defaults (empty without a controller).
    std::vector<AnimatorControllerParameter> parameters() const;
    int parameterCount() const;

    // This animator's instances of layer 0's behaviours of type T (all states, in state order).
    template <class T>
    std::vector<T*> GetBehaviours() const;

    void InjectDependencies(DI::DiContainer& container, DI::ExtraArguments* arguments) override;
    bool DependenciesInjected() const override { return injected_; }

    // One update with `deltaTime` seconds (0 or more, else ArgumentOutOfRangeException); the frame
    // loop calls it, tests and tools may call it directly.
    void Update(float deltaTime);

private:
    friend class AnimatorSchedule;

    struct Parameter {
        std::string name;
        int nameHash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct State {
        int shortNameHash = 0;
        int fullPathHash = 0;
        float length = 0.0f;
        bool loop = false;
    };
    struct Transition {
        int from = -1; // state index, -1 for "any state"
        int to = 0;
        int triggerHash = 0;
    };
    // The playing layer, built from `boundController`. The serialised field `controller_` may be
    // replaced by the asset reader behind the animator's back, so every use first checks that the
    // layer was built from the controller held now (Layer()).
    struct Playback {
        // What every update reads first.
        int current = -1;
        bool advanced = false; // whether the current state had an update (for zero-length states)
        bool entered = false;  // whether the current state's behaviours were told it was entered
        // Whether a trigger may be set (SetTrigger since the last update that found none), so an
        // update looks for a transition only then.
        bool triggerPending = false;
        double elapsed = 0.0;  // seconds in the current state
        std::shared_ptr<AnimatorController> boundController;
        std::vector<Parameter> parameters;
        std::vector<State> states;
        std::vector<Transition> transitions;
        int defaultState = -1;
        std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours; // by state index
    };

    Playback& Layer() const;
    void Bind() const;
    void FrameUpdate();
    Parameter* FindParameter(int id, AnimatorControllerParameterType type, std::string_view name,
                             bool acceptTrigger = false);
    const Parameter* FindParameter(int id, AnimatorControllerParameterType type, std::string_view name,
                                   bool acceptTrigger = false) const;
    int FindState(int hash) const;
    void ResetPlayback() const;
    void SetTriggerValue(int id, std::string_view name, bool value);
    void Enter(int stateIndex, float normalizedTime) const;
    bool FireTransition();
    // Tells the behaviours of the state left and of the state entered, in that order.
    void ChangeState(int from, int to, float normalizedTime);
    void NotifyEnter();
    const std::vector<std::shared_ptr<StateMachineBehaviour>>& BehavioursOf(int stateIndex) const;
    std::vector<StateMachineBehaviour*> AllBehaviours() const;

    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool injected_ = false;
    std::shared_ptr<AnimatorController> controller_;
    mutable Playback playback_;
};

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> found;
    for (StateMachineBehaviour* behaviour : AllBehaviours())
        if (auto* typed = dynamic_cast<T*>(behaviour))
            found.push_back(typed);
    return found;
}

} // namespace Engine

ENGINE_TYPE_NAME(Engine::Animator, "Engine.Animator")
