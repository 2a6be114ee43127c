#pragma once

// Engine::InputActionAsset: an input-actions description in its JSON form, parsed.
//
//   {"version": 1, "name": "ControlsMap",
//    "maps": [{"name": "Pointer", "id": "...",
//              "actions": [{"name": "Touch", "type": "PassThrough", "id": "...", "expectedControlType": "",
//                           "processors": "", "interactions": "", "initialStateCheck": true}],
//              "bindings": [{"name": "Mouse", "id": "...", "path": "PointerInput", "interactions": "",
//                            "processors": "", "groups": "", "action": "Touch",
//                            "isComposite": true, "isPartOfComposite": false}, ...]}],
//    "controlSchemes": [{"name": "Gamepad", "bindingGroup": "Gamepad",
//                        "devices": [{"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}]}]}
//
// Parse checks the whole description and throws JsonException naming the source and the JSON path of
// the first fault: a missing or mistyped member (every member of a map, an action, a binding and a
// scheme but the ids, texts and flags is required: map and action "name", binding "path"), two maps or
// two actions of one map with one name, an action "type" other than "Value", "Button", "PassThrough",
// an unknown processor or composite (register them first, InputSystem), interactions (none are
// supported), a part outside a composite or not one of its parts, a binding's "action" that the map
// does not hold, and a control path that does not parse (InputControlPath). "version" and "name" are
// optional.

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"
#include "engine/input/InputDeviceKind.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class InputActionAsset {
public:
    std::string name;

    InputActionAsset() = default;
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;
    ~InputActionAsset();

    static std::unique_ptr<InputActionAsset> Parse(const std::string& text, const std::string& source);

    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    InputActionMap& AddActionMap(std::string mapName);
    void AddControlScheme(InputControlScheme scheme) { schemes_.push_back(std::move(scheme)); }

    // Null when no map has that name or id.
    InputActionMap* FindActionMap(const std::string& nameOrId) const;
    // "Map/Action", an action's name (the first map holding it) or its id. Not found: null, or an
    // ArgumentException when `throwIfNotFound`.
    InputAction* FindAction(const std::string& actionNameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction* action) const;
    // Every action, map by map.
    std::vector<InputAction*> actions() const;
    // Every binding, map by map.
    std::vector<InputBinding> bindings() const;
    // The index (in bindings()) of the first binding the mask matches, its action in `action`; -1 and
    // null when none does.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;
    // -1 when no scheme has that name.
    int FindControlSchemeIndex(const std::string& schemeName) const;

    // Only bindings the mask matches take part (none: all).
    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<InputBinding> mask) { bindingMask_ = std::move(mask); }
    // Only controls of these devices take part (none: all).
    const std::optional<std::vector<InputDeviceKind>>& devices() const { return devices_; }
    void SetDevices(std::optional<std::vector<InputDeviceKind>> devices) { devices_ = std::move(devices); }

    void Enable();
    void Disable();
    bool enabled() const;

private:
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::optional<InputBinding> bindingMask_;
    std::optional<std::vector<InputDeviceKind>> devices_;
};

} // namespace Engine
