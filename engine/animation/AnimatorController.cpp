/*
 * Builds and checks the data that an Animator plays. The Add methods only append and return the
 * controller for chaining, so parts can be added in any order and may name others that do not
 * exist yet. Validate then checks the whole, and Animator calls it before binding, which relies on
 * its rules when it turns names into hashes and indexes.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

#include <cmath>
#include <unordered_map>

namespace Engine {

void AnimatorController::Describe(TypeDescription<AnimatorController>& type) {
    type.Field("layerName", &AnimatorController::layerName)
        .Field("defaultState", &AnimatorController::defaultState)
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions);
}

// Leaves the default values as the struct has them; the other overload takes a parameter with its
// own defaults.
AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    AnimatorControllerParameter parameter;
    parameter.name = std::move(name);
    parameter.type = type;
    return AddParameter(std::move(parameter));
}

AnimatorController& AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    parameters.push_back(std::move(parameter));
    return *this;
}

// `length` is in seconds. Behaviours are not taken here and have to be put into the state's own
// list.
AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop) {
    AnimatorControllerState state;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to, std::string trigger) {
    AnimatorControllerTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.trigger = std::move(trigger);
    transitions.push_back(std::move(transition));
    return *this;
}

// An empty source name stands for "any state"; Animator::Bind turns it into index -1.
AnimatorController& AnimatorController::AddAnyStateTransition(std::string to, std::string trigger) {
    return AddTransition({}, std::move(to), std::move(trigger));
}

// Throws ArgumentException at the first broken rule and changes nothing. Parameters and states are
// indexed first because the later checks look names up in both maps.
void AnimatorController::Validate() const {
    const std::string where = "Animator controller '" + name() + "': ";
    std::unordered_map<int, const AnimatorControllerParameter*> parameterByHash;
    for (const AnimatorControllerParameter& parameter : parameters) {
        if (parameter.name.empty())
            throw ArgumentException(where + "a parameter has no name.");
        // emplace keeps the earlier entry on a clash, so `at` gives the first of the two names.
        // The same name used twice is caught here too, as equal names have equal hashes.
        auto [at, added] = parameterByHash.emplace(Animator::StringToHash(parameter.name), &parameter);
        if (!added)
            throw ArgumentException(where + "the parameter names '" + at->second->name + "' and '" +
                                    parameter.name + "' have the same hash.");
    }

    std::unordered_map<int, const AnimatorControllerState*> stateByHash;
    for (const AnimatorControllerState& state : states) {
        if (state.name.empty())
            throw ArgumentException(where + "a state has no name.");
        // Infinity and NaN are refused because playback divides by the length. Zero is allowed and
        // handled separately there.
        if (!std::isfinite(state.length) || state.length < 0.0f)
            throw ArgumentException(where + "the state '" + state.name +
                                    "' needs a finite length of 0 or more seconds.");
        auto [at, added] = stateByHash.emplace(Animator::StringToHash(state.name), &state);
        if (!added)
            throw ArgumentException(where + "the state names '" + at->second->name + "' and '" + state.name +
                                    "' have the same hash.");
    }

    // Compares the name as well as the hash, so a misspelt name that happens to share a state's
    // hash is still unknown.
    auto findState = [&](const std::string& stateName) {
        auto at = stateByHash.find(Animator::StringToHash(stateName));
        return at != stateByHash.end() && at->second->name == stateName;
    };
    // An empty default is valid: the animator then starts in the first state, if there is one.
    if (!defaultState.empty() && !findState(defaultState))
        throw ArgumentException(where + "the default state '" + defaultState + "' is not a state.");

    for (const AnimatorControllerTransition& transition : transitions) {
        if (!transition.from.empty() && !findState(transition.from))
            throw ArgumentException(where + "a transition starts from the unknown state '" + transition.from +
                                    "'.");
        // An empty target fails as well, since no state may have an empty name. A controller
        // without states can therefore have no transitions.
        if (!findState(transition.to))
            throw ArgumentException(where + "a transition leads to the unknown state '" + transition.to +
                                    "'.");
        // The parameter must match in name and be a trigger; a Bool of that name is refused.
        // Animator::FireTransition depends on this, as it compares only the hash and the set flag.
        auto trigger = parameterByHash.find(Animator::StringToHash(transition.trigger));
        if (trigger == parameterByHash.end() || trigger->second->name != transition.trigger ||
            trigger->second->type != AnimatorControllerParameterType::Trigger)
            throw ArgumentException(where + "the transition to '" + transition.to + "' needs the trigger '" +
                                    transition.trigger + "', which is not a trigger parameter.");
    }
}

} // namespace Engine
