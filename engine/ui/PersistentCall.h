#pragma once

// Engine::UI::PersistentCall: one call an event of a file makes: a method, by name, on a component of
// the same file. In asset files: {"target": <component's local id>, "method": "Close"}. The methods a
// file may name are those registered with PersistentMethods.

#include "engine/assets/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Engine::UI {

struct PersistentCall {
    Ref<Component> target;
    std::string method;

    static void Describe(TypeDescription<PersistentCall>& type);
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::PersistentCall, "Engine.UI.PersistentCall")
