#pragma once

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class InputActionAsset;

// One map of an input-actions description: its actions and its bindings in file order (a composite
// binding followed by its parts). Enable and Disable switch every action of the map.
class InputActionMap {
public:
    std::string name;
    std::string id;

    InputActionMap() = default;
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    InputActionAsset* asset() const { return asset_; }
    void SetAsset(InputActionAsset* asset) { asset_ = asset; }

    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    InputAction& AddAction(std::string actionName);
    void AddBinding(InputBinding binding) { bindings_.push_back(std::move(binding)); }

    // By name or id; null when the map has none.
    InputAction* FindAction(const std::string& nameOrId) const;

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }

private:
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
    bool enabled_ = false;
};

} // namespace Engine
