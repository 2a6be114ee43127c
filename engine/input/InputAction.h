#pragma once

// Engine::InputAction: one action of an input-actions description, with its started, performed and
// cancelled callbacks (see InputActionType for when each is raised).
//
// An enabled action hears the input events of every poll of Input (InputSystem): its callbacks run
// inside the poll, in the order the events happened, each with the event's time (a scripted event's
// scripted time). A binding takes part when it passes the asset's binding mask and device list; a
// composite binding reads once per input event however many of its parts changed. With
// `initialStateCheck`, the first poll after Enable reports each binding whose control is already
// actuated (pressed, or not zero), with that poll's time. Disabling resets the action without a
// callback.

#include "engine/core/Event.h"
#include "engine/input/InputActionType.h"
#include "engine/input/InputBindingComposite.h"
#include "engine/input/InputControl.h"

#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine {

class InputActionMap;
class PointerDevices;
struct DeviceEvent;

class InputAction {
public:
    class CallbackContext {
    public:
        CallbackContext(InputAction& action, InputControl control, double time, InputActionPhase phase,
                        std::any value)
            : action_(&action), control_(std::move(control)), time_(time), phase_(phase),
              value_(std::move(value)) {}

        InputAction& action() const { return *action_; }
        // The control whose change caused the callback, with its device.
        const InputControl& control() const { return control_; }
        // When the input event happened, in seconds of Time::realtimeSinceStartup.
        double time() const { return time_; }
        InputActionPhase phase() const { return phase_; }
        bool started() const { return phase_ == InputActionPhase::Started; }
        bool performed() const { return phase_ == InputActionPhase::Performed; }
        bool canceled() const { return phase_ == InputActionPhase::Canceled; }

        // The binding's value (a composite's value, or the control's after the processors). Throws
        // InvalidOperationException when it is not a T.
        template <class T>
        T ReadValue() const {
            if (const T* value = std::any_cast<T>(&value_))
                return *value;
            ThrowWrongType(typeid(T).name());
        }

    private:
        [[noreturn]] void ThrowWrongType(const char* wanted) const;

        InputAction* action_;
        InputControl control_;
        double time_;
        InputActionPhase phase_;
        std::any value_;
    };

    std::string name;
    std::string id;
    InputActionType type = InputActionType::Value;
    std::string expectedControlType;
    std::string processors;
    std::string interactions;
    bool initialStateCheck = false;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    InputAction() = default;
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;
    ~InputAction();

    InputActionMap* actionMap() const { return map_; }
    void SetActionMap(InputActionMap* map) { map_ = map; }

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }
    InputActionPhase phase() const { return phase_; }

    // Poll side (InputSystem).
    void Process(const DeviceEvent& event, const PointerDevices& devices);
    void CheckInitialState(double time, const PointerDevices& devices);
    bool initialCheckPending() const { return initialCheckPending_; }

private:
    struct ResolvedBinding {
        std::size_t bindingIndex = 0;
        std::vector<InputControl> controls; // a plain binding's
        std::vector<std::shared_ptr<InputProcessor>> processors;
        std::shared_ptr<InputBindingComposite> composite;
        std::vector<InputBindingCompositeContext::Part> parts;
        std::vector<std::size_t> partBindings; // the parts' binding indices
    };

    void Resolve();
    bool Active(const ResolvedBinding& binding) const;
    bool ControlAllowed(const InputControl& control) const;
    std::any ReadBinding(const ResolvedBinding& binding, const InputControl& control,
                         const PointerDevices& devices) const;
    void Report(const InputControl& control, double time, std::any value);
    void Raise(Event<const CallbackContext&>& callbacks, InputActionPhase phase, const InputControl& control,
               double time, const std::any& value);

    InputActionMap* map_ = nullptr;
    bool enabled_ = false;
    bool initialCheckPending_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;
    std::vector<std::shared_ptr<InputProcessor>> actionProcessors_;
    std::vector<ResolvedBinding> resolved_;
};

} // namespace Engine
