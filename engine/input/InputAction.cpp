/*
 * Turns control changes into started, performed and canceled callbacks. Enable resolves the map's
 * bindings into controls, composite parts and processors, and registers the action with
 * InputSystem. Process, for a device event, and CheckInitialState, for controls already held, pick
 * at most one causing control per binding, read the value through ReadBinding and pass it to
 * Report, which moves the phase and raises the callbacks. The asset's device list and binding mask
 * are applied while events are handled, not in Resolve.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Exceptions.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace Engine {

namespace {

// Runs the processors in list order, each on the output of the one before. A Vector2 or a float is
// changed; an int passes through untouched.
std::any Processed(std::any value, const std::vector<std::shared_ptr<InputProcessor>>& processors) {
    for (const auto& processor : processors) {
        if (auto* vector = std::any_cast<Vector2>(&value))
            *vector = processor->Process(*vector);
        else if (auto* number = std::any_cast<float>(&value))
            *number = processor->Process(*number);
    }
    return value;
}

// Unwraps the variant so that the any holds a bare int, float or Vector2, the types the any_casts
// here test for.
std::any FromControl(const InputControlValue& value) {
    if (const int* id = std::get_if<int>(&value))
        return *id;
    if (const float* button = std::get_if<float>(&value))
        return *button;
    return std::get<Vector2>(value);
}

// Away from rest: a pressed button, a vector or number not zero; other values count as actuated.
bool Actuated(const std::any& value) {
    if (const auto* vector = std::any_cast<Vector2>(&value))
        return vector->x != 0.0f || vector->y != 0.0f;
    // A float has to reach the threshold: 0.5 counts as actuated, 0.4 as at rest.
    if (const auto* number = std::any_cast<float>(&value))
        return *number >= 0.5f;
    if (const auto* id = std::any_cast<int>(&value))
        return *id != 0;
    return value.has_value();
}

bool Contains(const std::vector<InputControl>& controls, const InputControl& control) {
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

} // namespace

void InputAction::CallbackContext::ThrowWrongType(const char* wanted) const {
    throw InvalidOperationException("Action '" + action_->name + "' cannot read its value from control '" +
                                    control_.path() + "' as " + wanted + ".");
}

InputAction::~InputAction() {
    // Enable gave InputSystem this pointer, so it has to be withdrawn before the object goes away.
    InputSystem::RemoveEnabled(this);
}

void InputAction::Enable() {
    if (enabled_)
        return;
    // Resolved again at each enable, so bindings and processors changed while the action was off
    // are picked up.
    Resolve();
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    initialCheckPending_ = initialStateCheck;
    InputSystem::AddEnabled(this);
}

void InputAction::Disable() {
    if (!enabled_)
        return;
    enabled_ = false;
    initialCheckPending_ = false;
    phase_ = InputActionPhase::Disabled;
    InputSystem::RemoveEnabled(this);
}

// Rebuilds resolved_ from the map's flat binding list, in which the parts of a composite follow it
// directly. An action without a map ends up with processors but no bindings, so it reports
// nothing.
void InputAction::Resolve() {
    resolved_.clear();
    actionProcessors_ = InputSystem::CreateProcessors(processors);
    if (map_ == nullptr)
        return;
    const std::vector<InputBinding>& bindings = map_->bindings();
    ResolvedBinding* composite = nullptr;
    const std::vector<std::string>* partNames = nullptr;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const InputBinding& binding = bindings[i];
        // A part belongs to the composite just before it. When that composite is another action's,
        // or a plain binding came between, composite is null and the part is skipped.
        if (binding.isPartOfComposite) {
            if (composite == nullptr || partNames == nullptr)
                continue;
            const auto part = std::find(partNames->begin(), partNames->end(), binding.name);
            if (part == partNames->end())
                continue;
            // The part is stored by its index in the composite's part names: with the names up,
            // down and left, a binding named left gets 2.
            composite->parts.push_back({static_cast<int>(part - partNames->begin()),
                                        InputControlPath::Resolve(binding.path),
                                        InputSystem::CreateProcessors(binding.processors)});
            composite->partBindings.push_back(i);
            continue;
        }
        // A binding that is not a part ends the composite before it. Dropping the pointer here
        // also keeps it from dangling, since the next push_back may move the elements of
        // resolved_.
        composite = nullptr;
        if (map_->FindAction(binding.action) != this)
            continue;
        ResolvedBinding resolved;
        resolved.bindingIndex = i;
        resolved.processors = InputSystem::CreateProcessors(binding.processors);
        if (binding.isComposite) {
            resolved.composite = InputSystem::CreateComposite(binding.path);
            partNames = InputSystem::CompositeParts(binding.path);
        } else {
            resolved.controls = InputControlPath::Resolve(binding.path);
        }
        resolved_.push_back(std::move(resolved));
        // Taken after the push, because parts must be added to the element in the vector and not
        // to the moved-from local.
        if (binding.isComposite)
            composite = &resolved_.back();
    }
}

bool InputAction::ControlAllowed(const InputControl& control) const {
    const InputActionAsset* asset = map_ != nullptr ? map_->asset() : nullptr;
    // No device list allows every control, while an empty list allows none.
    if (asset == nullptr || !asset->devices())
        return true;
    const auto& devices = *asset->devices();
    return std::find(devices.begin(), devices.end(), control.device) != devices.end();
}

bool InputAction::Active(const ResolvedBinding& binding) const {
    const InputActionAsset* asset = map_ != nullptr ? map_->asset() : nullptr;
    if (asset == nullptr || !asset->bindingMask())
        return true;
    const InputBinding& mask = *asset->bindingMask();
    const std::vector<InputBinding>& bindings = map_->bindings();
    if (!binding.composite)
        return mask.Matches(bindings[binding.bindingIndex]);
    // A composite is active when the mask matches at least one of its parts; its own binding entry
    // is not tested. Without parts it is inactive under a mask.
    for (std::size_t part : binding.partBindings)
        if (mask.Matches(bindings[part]))
            return true;
    return false;
}

std::any InputAction::ReadBinding(const ResolvedBinding& binding, const InputControl& control,
                                  const PointerDevices& devices) const {
    std::any value;
    if (binding.composite) {
        std::vector<InputBindingCompositeContext::Part> parts;
        for (const auto& part : binding.parts) {
            // Filtering works on a copy, so the composite reads allowed devices only while
            // resolved_ keeps its full control lists for a later change of devices.
            InputBindingCompositeContext::Part allowed = part;
            allowed.controls.erase(
                std::remove_if(allowed.controls.begin(), allowed.controls.end(),
                               [this](const InputControl& c) { return !ControlAllowed(c); }),
                allowed.controls.end());
            parts.push_back(std::move(allowed));
        }
        value = binding.composite->ReadValue(InputBindingCompositeContext(devices, parts));
    } else {
        value = FromControl(devices.Read(control));
    }
    // The binding's processors run first, and the action's own then work on their result.
    return Processed(Processed(std::move(value), binding.processors), actionProcessors_);
}

void InputAction::Process(const DeviceEvent& event, const PointerDevices& devices) {
    for (const ResolvedBinding& binding : resolved_) {
        // Asked before each binding, because a callback raised for an earlier one may have
        // disabled the action.
        if (!enabled_)
            return;
        if (!Active(binding))
            continue;
        const InputControl* cause = nullptr;
        for (const InputControl& changed : event.changed) {
            if (!ControlAllowed(changed))
                continue;
            bool bound = Contains(binding.controls, changed);
            for (const auto& part : binding.parts)
                bound = bound || Contains(part.controls, changed);
            if (bound) {
                cause = &changed;
                // One cause is enough: a binding reports once per event even when several of its
                // controls changed.
                break;
            }
        }
        if (cause != nullptr)
            Report(*cause, event.time, ReadBinding(binding, *cause, devices));
    }
}

void InputAction::CheckInitialState(double time, const PointerDevices& devices) {
    initialCheckPending_ = false;
    for (const ResolvedBinding& binding : resolved_) {
        if (!enabled_)
            return;
        if (!Active(binding))
            continue;
        // Controls of plain bindings and of composite parts are searched alike. The first one that
        // is allowed and actuated is the cause, so a binding at rest reports nothing.
        std::vector<InputControl> controls = binding.controls;
        for (const auto& part : binding.parts)
            controls.insert(controls.end(), part.controls.begin(), part.controls.end());
        for (const InputControl& control : controls)
            if (ControlAllowed(control) && devices.IsActuated(control)) {
                Report(control, time, ReadBinding(binding, control, devices));
                break;
            }
    }
}

void InputAction::Report(const InputControl& control, double time, std::any value) {
    // PassThrough reports each value as performed, at rest or not, and raises neither started nor
    // canceled.
    if (type == InputActionType::PassThrough) {
        phase_ = InputActionPhase::Performed;
        Raise(performed, InputActionPhase::Performed, control, time, value);
        return;
    }
    const bool actuated = Actuated(value);
    const bool inProgress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    // The first actuated value raises started and performed in one call. In a Value action the
    // floats 0.4, 0.7, 0.9 and 0.2 give nothing, started and performed, performed, then canceled;
    // an action of another type stays silent at 0.9.
    if (actuated && !inProgress) {
        phase_ = InputActionPhase::Started;
        Raise(started, InputActionPhase::Started, control, time, value);
        phase_ = InputActionPhase::Performed;
        Raise(performed, InputActionPhase::Performed, control, time, value);
    } else if (actuated && type == InputActionType::Value) {
        Raise(performed, InputActionPhase::Performed, control, time, value);
    } else if (!actuated && inProgress) {
        phase_ = InputActionPhase::Canceled;
        Raise(canceled, InputActionPhase::Canceled, control, time, value);
        // Canceled is the phase while its callbacks run; Waiting then lets the next actuated value
        // start the action again.
        phase_ = InputActionPhase::Waiting;
    }
}

void InputAction::Raise(Event<const CallbackContext&>& callbacks, InputActionPhase phase,
                        const InputControl& control, double time, const std::any& value) {
    if (callbacks.HandlerCount() == 0)
        return;
    const CallbackContext context(*this, control, time, phase, value);
    callbacks.Invoke(context);
}

} // namespace Engine
