/*
 * Turns a controller's names into hashes and indexes, then plays its states over time. Bind copies
 * the controller's data into playback_, and Layer() rebuilds that copy when controller_ points to
 * another object. Helpers such as FindState and Enter use playback_ as it stands, so their callers
 * must bring it up to date first. Play and fired triggers both end in ChangeState, which swaps the
 * state and tells the behaviours. Update delivers an outstanding OnStateEnter, then tries a
 * transition, then adds time. Binding can start inside const getters, which is why playback_ is
 * mutable.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorSchedule.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/TypeDescription.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace Engine {

namespace {

// Entry i is what eight single-bit CRC steps make of the byte i, so StringToHash can take a whole
// byte per lookup. For i = 128 seven plain shifts leave 1, and the eighth step, seeing a set low
// bit, gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) != 0 ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[i] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> crcTable = MakeCrcTable();

// An empty name means the caller had only a hash, so the warning shows the number instead.
std::string ParameterLabel(int id, std::string_view name) {
    if (!name.empty())
        return "'" + std::string(name) + "'";
    return "hash " + std::to_string(id);
}

} // namespace

// Registers before any controller is set; FrameUpdate returns early until there is one.
Animator::Animator() {
    AnimatorSchedule::Add(*this);
}

Animator::~Animator() = default;

// Starts from all ones and inverts at the end, as CRC-32 does, so an empty name hashes to 0.
// Results with the top bit set come out negative: "123456789" gives 0xCBF43926, which is
// -873187034 as an int.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : name)
        crc = crcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

// Describes only the settings; playback_ has no field because it is rebuilt from the controller.
void Animator::Describe(TypeDescription<Animator>& type) {
    type.Field("controller", &Animator::controller_).Field("updateMode", &Animator::updateMode_);
}

// Validates before the assignment, so a controller that is rejected leaves the old one and its
// playback in place. Bind runs even when the same controller is assigned again, which is how edits
// to it are picked up.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    if (controller)
        controller->Validate();
    controller_ = std::move(controller);
    Bind();
}

// Compares pointers only, so a controller edited in place does not cause a rebind. The returned
// reference stays the same object, but a later bind replaces the contents of its vectors.
Animator::Playback& Animator::Layer() const {
    if (playback_.boundController != controller_)
        Bind();
    return playback_;
}

// Builds the parameters, states and behaviour instances in a local layer first, so an exception on
// the way leaves the old playback_ untouched. Validating here as well covers a controller that did
// not come through SetRuntimeAnimatorController, which means that any call that reaches Layer()
// can throw ArgumentException.
void Animator::Bind() const {
    if (controller_)
        controller_->Validate();
    Playback layer;
    layer.boundController = controller_;
    if (controller_) {
        for (const AnimatorControllerParameter& source : controller_->parameters) {
            Parameter parameter;
            parameter.name = source.name;
            parameter.nameHash = StringToHash(source.name);
            parameter.type = source.type;
            parameter.defaultFloat = source.defaultFloat;
            parameter.defaultInt = source.defaultInt;
            // A trigger starts unset even if its source has defaultBool set.
            parameter.defaultBool =
                source.type == AnimatorControllerParameterType::Bool && source.defaultBool;
            layer.parameters.push_back(std::move(parameter));
        }
        for (const AnimatorControllerState& source : controller_->states) {
            State state;
            state.shortNameHash = StringToHash(source.name);
            // With the layer name "Base", the state "Run" gets the hash of "Base.Run" here and
            // that of "Run" as its short hash.
            state.fullPathHash = StringToHash(controller_->layerName + "." + source.name);
            state.length = source.length;
            state.loop = source.loop;
            layer.states.push_back(state);
            std::vector<std::shared_ptr<StateMachineBehaviour>> instances;
            for (const auto& behaviour : source.behaviours)
                if (behaviour)
                    instances.push_back(behaviour->Instantiate());
            // Pushed for every state, even with no instances, so that behaviours and states share
            // their indexes.
            layer.behaviours.push_back(std::move(instances));
        }
    }
    // Has to come before the transitions are resolved, since FindState searches playback_.states.
    playback_ = std::move(layer);
    if (controller_) {
        for (const AnimatorControllerTransition& source : controller_->transitions) {
            Transition transition;
            // An empty source becomes -1, "any state". FindState also returns -1 for an unknown
            // name, but Validate has ruled that out, so the two cannot be confused.
            transition.from = source.from.empty() ? -1 : FindState(StringToHash(source.from));
            transition.to = FindState(StringToHash(source.to));
            transition.triggerHash = StringToHash(source.trigger);
            playback_.transitions.push_back(transition);
        }
        // Without states defaultState stays -1 and ResetPlayback enters nothing; with states but
        // no named default, the first one is used.
        if (!playback_.states.empty())
            playback_.defaultState =
                controller_->defaultState.empty() ? 0 : FindState(StringToHash(controller_->defaultState));
    }
    ResetPlayback();
}

// If Layer() has to bind, the reset runs twice, which changes nothing further.
void Animator::Rebind() {
    Layer();
    ResetPlayback();
}

// Works on playback_ directly because Bind calls it. Clearing `entered` puts off the default
// state's OnStateEnter to the next Update; the state being dropped gets no OnStateExit.
void Animator::ResetPlayback() const {
    Playback& layer = playback_;
    for (Parameter& parameter : layer.parameters) {
        parameter.floatValue = parameter.defaultFloat;
        parameter.intValue = parameter.defaultInt;
        parameter.boolValue = parameter.defaultBool;
    }
    layer.current = -1;
    layer.elapsed = 0.0;
    layer.advanced = false;
    layer.entered = false;
    layer.triggerPending = false;
    if (layer.defaultState >= 0)
        Enter(layer.defaultState, 0.0f);
}

// Shares the const lookup. Casting const away is sound because this overload runs on a non-const
// animator.
Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType type,
                                             std::string_view name, bool acceptTrigger) {
    const Animator* self = this;
    return const_cast<Parameter*>(self->FindParameter(id, type, name, acceptTrigger));
}

// Compares hashes only; `name` serves the warning text. The first parameter with the hash decides
// the result, since Validate allows no second one. The pointer leads into playback_.parameters and
// must not be kept across a bind.
const Animator::Parameter* Animator::FindParameter(int id, AnimatorControllerParameterType type,
                                                   std::string_view name, bool acceptTrigger) const {
    for (const Parameter& parameter : Layer().parameters) {
        if (parameter.nameHash != id)
            continue;
        // Only GetBool passes acceptTrigger, so SetBool on a trigger ends in the warning below.
        const bool typeFits = parameter.type == type ||
                              (acceptTrigger && parameter.type == AnimatorControllerParameterType::Trigger);
        if (typeFits)
            return &parameter;
        Debug::LogWarning("Animator '" + gameObject().name() + "': parameter " + ParameterLabel(id, name) +
                              " is a " + ToString(parameter.type) + ", not a " + ToString(type) + ".",
                          this);
        return nullptr;
    }
    Debug::LogWarning("Animator '" + gameObject().name() + "': parameter " + ParameterLabel(id, name) +
                          " does not exist.",
                      this);
    return nullptr;
}

// A missing parameter or one of another type reads as 0 after the warning, as in the other
// getters.
float Animator::GetFloat(int id) const {
    const Parameter* parameter = FindParameter(id, AnimatorControllerParameterType::Float, {});
    return parameter ? parameter->floatValue : 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter =
        FindParameter(StringToHash(name), AnimatorControllerParameterType::Float, name);
    return parameter ? parameter->floatValue : 0.0f;
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* parameter = FindParameter(id, AnimatorControllerParameterType::Float, {}))
        parameter->floatValue = value;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter =
            FindParameter(StringToHash(name), AnimatorControllerParameterType::Float, name))
        parameter->floatValue = value;
}

int Animator::GetInteger(int id) const {
    const Parameter* parameter = FindParameter(id, AnimatorControllerParameterType::Int, {});
    return parameter ? parameter->intValue : 0;
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* parameter =
        FindParameter(StringToHash(name), AnimatorControllerParameterType::Int, name);
    return parameter ? parameter->intValue : 0;
}

void Animator::SetInteger(int id, int value) {
    if (Parameter* parameter = FindParameter(id, AnimatorControllerParameterType::Int, {}))
        parameter->intValue = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* parameter = FindParameter(StringToHash(name), AnimatorControllerParameterType::Int, name))
        parameter->intValue = value;
}

bool Animator::GetBool(int id) const {
    const Parameter* parameter = FindParameter(id, AnimatorControllerParameterType::Bool, {}, true);
    return parameter ? parameter->boolValue : false;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter =
        FindParameter(StringToHash(name), AnimatorControllerParameterType::Bool, name, true);
    return parameter ? parameter->boolValue : false;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* parameter = FindParameter(id, AnimatorControllerParameterType::Bool, {}))
        parameter->boolValue = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* parameter = FindParameter(StringToHash(name), AnimatorControllerParameterType::Bool, name))
        parameter->boolValue = value;
}

// FindParameter brings the layer up to date before triggerPending is set; in the other order a
// bind would clear the flag again. Resetting a trigger leaves the flag alone, because another
// trigger may still be set and FireTransition recounts anyway.
void Animator::SetTriggerValue(int id, std::string_view name, bool value) {
    if (Parameter* parameter = FindParameter(id, AnimatorControllerParameterType::Trigger, name)) {
        parameter->boolValue = value;
        if (value)
            playback_.triggerPending = true;
    }
}

void Animator::SetTrigger(int id) {
    SetTriggerValue(id, {}, true);
}

void Animator::SetTrigger(std::string_view name) {
    SetTriggerValue(StringToHash(name), name, true);
}

void Animator::ResetTrigger(int id) {
    SetTriggerValue(id, {}, false);
}

void Animator::ResetTrigger(std::string_view name) {
    SetTriggerValue(StringToHash(name), name, false);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    if (layerIndex != 0)
        throw ArgumentOutOfRangeException("layerIndex", "An animator has only layer 0.");
    const Playback& layer = Layer();
    if (layer.current < 0)
        return {};
    const State& state = layer.states[static_cast<std::size_t>(layer.current)];
    // Not wrapped or capped: 3 seconds into a 2 second state gives 1.5, whether it loops or not. A
    // state of length 0 cannot be divided by, so it reads 0 until it has been advanced and 1
    // afterwards.
    float normalizedTime = 0.0f;
    if (state.length > 0.0f)
        normalizedTime = static_cast<float>(layer.elapsed / state.length);
    else if (layer.advanced)
        normalizedTime = 1.0f;
    return AnimatorStateInfo(state.fullPathHash, state.shortNameHash, normalizedTime, state.length,
                             state.loop);
}

// Accepts either hash and returns the index of the first match, or -1.
int Animator::FindState(int hash) const {
    const std::vector<State>& states = playback_.states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].shortNameHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    return -1;
}

// Another layer index gives false here, not an exception.
bool Animator::HasState(int layerIndex, int stateId) const {
    Layer();
    return layerIndex == 0 && FindState(stateId) >= 0;
}

// Playing the state that is already current restarts it, with its exit and enter calls, since
// nothing compares the two.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (layer != -1 && layer != 0)
        throw ArgumentOutOfRangeException("layer", "An animator has only layer 0.");
    if (!std::isfinite(normalizedTime))
        throw ArgumentOutOfRangeException("normalizedTime", "The normalised time must be a finite number.");
    Layer();
    const int state = FindState(stateNameHash);
    if (state < 0) {
        Debug::LogWarning("Animator '" + gameObject().name() + "': state hash " +
                              std::to_string(stateNameHash) + " could not be found.",
                          this);
        return;
    }
    ChangeState(playback_.current, state, normalizedTime);
}

// Looks the state up here first so that the warning can show its name; the overload for hashes
// knows only the number.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Layer();
    if (FindState(StringToHash(stateName)) < 0) {
        Debug::LogWarning("Animator '" + gameObject().name() + "': state '" + std::string(stateName) +
                              "' could not be found.",
                          this);
        return;
    }
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Enter(int stateIndex, float normalizedTime) const {
    playback_.current = stateIndex;
    const State& state = playback_.states[static_cast<std::size_t>(stateIndex)];
    const double clamped = normalizedTime > 0.0f ? normalizedTime : 0.0;
    playback_.elapsed = clamped * state.length;
    playback_.advanced = clamped >= 1.0;
}

bool Animator::FireTransition() {
    if (!playback_.triggerPending)
        return false;
    // Looked for again at the next update only if a trigger stays set (one no transition from here
    // takes) or is set again.
    playback_.triggerPending = false;
    // The flag stays up while some trigger is set, even if one fires below. With two triggers set
    // in one frame, the first match is taken now and the other is tried at the next update,
    // against the new state.
    for (const Parameter& parameter : playback_.parameters)
        if (parameter.type == AnimatorControllerParameterType::Trigger && parameter.boolValue)
            playback_.triggerPending = true;
    if (!playback_.triggerPending)
        return false;
    // Pass 0 takes the "any state" transitions and pass 1 those leaving the current state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& transition : playback_.transitions) {
            const bool fromHere = pass == 0 ? transition.from == -1 : transition.from == playback_.current;
            if (!fromHere)
                continue;
            for (Parameter& parameter : playback_.parameters) {
                // No type check is needed, because Validate lets a transition name only a trigger
                // parameter.
                if (parameter.nameHash == transition.triggerHash && parameter.boolValue) {
                    // Cleared before the behaviours run, so a behaviour that sets the same trigger
                    // again keeps it set.
                    parameter.boolValue = false;
                    ChangeState(playback_.current, transition.to, 0.0f);
                    // Leaves the loops at once: the behaviours may have rebound the animator and
                    // replaced the vectors being walked.
                    return true;
                }
            }
        }
    }
    return false;
}

void Animator::Update(float deltaTime) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime))
        throw ArgumentOutOfRangeException("deltaTime",
                                          "An animator update needs a finite time of 0 or more.");
    // A negative index means there is no controller or it has no states.
    if (Layer().current < 0)
        return;
    if (!playback_.entered)
        NotifyEnter();
    if (playback_.triggerPending)
        FireTransition();
    // Added after the transition, so a state entered in this update already gets the whole step:
    // with 0.02 it stands at 0.02 seconds, not 0.
    playback_.elapsed += deltaTime;
    playback_.advanced = true;
}

// A disabled animator just keeps its layer as it was. Update itself has none of these checks, so a
// direct call advances a disabled animator as well.
void Animator::FrameUpdate() {
    if (!IsAlive() || !isActiveAndEnabled() || !controller_)
        return;
    Update(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// The shared empty list lets an index without a state, such as -1, still yield a reference.
const std::vector<std::shared_ptr<StateMachineBehaviour>>& Animator::BehavioursOf(int stateIndex) const {
    static const std::vector<std::shared_ptr<StateMachineBehaviour>> none;
    if (stateIndex < 0 || stateIndex >= static_cast<int>(playback_.behaviours.size()))
        return none;
    return playback_.behaviours[static_cast<std::size_t>(stateIndex)];
}

void Animator::NotifyEnter() {
    // Set before the calls, so that a Play from within OnStateEnter is treated as leaving this
    // state and sends its OnStateExit.
    playback_.entered = true;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    // A copy: a behaviour may rebind the animator while it runs.
    const auto behaviours = BehavioursOf(playback_.current);
    for (const auto& behaviour : behaviours)
        behaviour->OnStateEnter(*this, info, 0);
}

void Animator::ChangeState(int from, int to, float normalizedTime) {
    // The current state's behaviours have not heard of it yet, so they get no exit call either.
    // `entered` stays false, and the next Update announces only the state that is current by then:
    // a Play straight after a bind silently replaces the default state.
    if (!playback_.entered || from < 0) {
        Enter(to, normalizedTime);
        return;
    }
    // Taken before Enter, which overwrites the index and time that OnStateExit has to report.
    const AnimatorStateInfo left = GetCurrentAnimatorStateInfo(0);
    const auto exiting = BehavioursOf(from);
    // The switch comes before the exit calls, so a behaviour that asks the animator during
    // OnStateExit sees the new state, while `left` describes the old one.
    Enter(to, normalizedTime);
    for (const auto& behaviour : exiting)
        behaviour->OnStateExit(*this, left, 0);
    NotifyEnter();
}

// The raw pointers are owned by playback_ and last only until the next bind.
std::vector<StateMachineBehaviour*> Animator::AllBehaviours() const {
    std::vector<StateMachineBehaviour*> all;
    for (const auto& state : Layer().behaviours)
        for (const auto& behaviour : state)
            all.push_back(behaviour.get());
    return all;
}

// Reads the controller, not the bound copy, so values set on this animator do not show here.
std::vector<AnimatorControllerParameter> Animator::parameters() const {
    return controller_ ? controller_->parameters : std::vector<AnimatorControllerParameter>{};
}

int Animator::parameterCount() const {
    return controller_ ? static_cast<int>(controller_->parameters.size()) : 0;
}

// Only the first call has an effect. AllBehaviours binds the controller if that is still due, so
// the instances exist by then. The extra arguments are not passed on to the behaviours.
void Animator::InjectDependencies(DI::DiContainer& container, DI::ExtraArguments*) {
    if (injected_)
        return;
    injected_ = true;
    for (StateMachineBehaviour* behaviour : AllBehaviours())
        if (auto* injectable = dynamic_cast<DI::IInjectable*>(behaviour))
            injectable->InjectDependencies(container, nullptr);
}

} // namespace Engine
