/*
 * Owns a map's actions, finds them by name or id and switches them together.
 */
#include "engine/input/InputActionMap.h"

namespace Engine {

namespace {

// "{guid}" and "guid" name the same id.
std::string BareId(const std::string& id) {
    // Both braces are needed: "{ab}" gives "ab", while "{ab" stays as it is.
    if (id.size() >= 2 && id.front() == '{' && id.back() == '}')
        return id.substr(1, id.size() - 2);
    return id;
}

} // namespace

InputAction& InputActionMap::AddAction(std::string actionName) {
    auto action = std::make_unique<InputAction>();
    action->name = std::move(actionName);
    action->SetActionMap(this);
    actions_.push_back(std::move(action));
    return *actions_.back();
}

// Names must match exactly. An action without an id is skipped in the id test, or "" and "{}"
// would find it.
InputAction* InputActionMap::FindAction(const std::string& nameOrId) const {
    for (const auto& action : actions_)
        if (action->name == nameOrId || (!action->id.empty() && BareId(action->id) == BareId(nameOrId)))
            return action.get();
    return nullptr;
}

// Reaches the actions present now; AddAction does not enable later ones.
void InputActionMap::Enable() {
    enabled_ = true;
    for (const auto& action : actions_)
        action->Enable();
}

void InputActionMap::Disable() {
    enabled_ = false;
    for (const auto& action : actions_)
        action->Disable();
}

} // namespace Engine
