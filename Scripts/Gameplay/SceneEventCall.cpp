/*
 * Runs method calls stored as data: a target, a method name and a flag. A call raised with a unit
 * first searches the process-wide table filled through RegisterUnitMethod, then falls back to the
 * two built-in methods; a call raised without a unit knows only the built-in ones. Registration
 * therefore has to come before the first list that uses it.
 */
#include "Scripts/Gameplay/SceneEventCall.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <utility>

namespace Game::Gameplay {

namespace {

// One table entry. The type string only identifies the entry for replacement; whether a target
// fits is decided by the dynamic_cast inside the stored function.
struct RegisteredUnitMethod {
    std::string name;
    std::string type;
    std::function<bool(Engine::Object&, CrowdUnit&)> call;
};

// The table is a local static, built on first use, so a registration made during static
// initialisation still finds it constructed.
std::vector<RegisteredUnitMethod>& UnitMethods() {
    static std::vector<RegisteredUnitMethod> methods;
    return methods;
}

} // namespace

void SceneEventCall::Describe(Engine::TypeDescription<SceneEventCall>& type) {
    type.Field("target", &SceneEventCall::target)
        .Field("method", &SceneEventCall::method)
        .Field("argument", &SceneEventCall::argument);
}

// Name and type together form the key, so two component types can each register the same method
// name. Registering the same pair again swaps the function and keeps the entry's position.
void SceneEventCall::AddUnitMethod(const std::string& name, const char* type, UnitMethod call) {
    for (RegisteredUnitMethod& registered : UnitMethods()) {
        if (registered.name == name && registered.type == type) {
            registered.call = std::move(call);
            return;
        }
    }
    UnitMethods().push_back(RegisteredUnitMethod{name, type, std::move(call)});
}

void SceneEventCall::Invoke() const {
    Engine::Object* object = target.Get();
    if (object == nullptr)
        return;
    if (!TryFixedMethod(*object))
        ReportMissing(*object);
}

void SceneEventCall::Invoke(CrowdUnit& unit) const {
    Engine::Object* object = target.Get();
    if (object == nullptr)
        return;
    // The order gives registered unit methods precedence over a built-in method of the same name.
    if (!TryUnitMethod(*object, unit) && !TryFixedMethod(*object))
        ReportMissing(*object);
}

void SceneEventCall::InvokeAll(const std::vector<SceneEventCall>& calls) {
    for (const SceneEventCall& call : calls)
        call.Invoke();
}

void SceneEventCall::InvokeAll(const std::vector<SceneEventCall>& calls, CrowdUnit& unit) {
    for (const SceneEventCall& call : calls)
        call.Invoke(unit);
}

// An entry with the right name but the wrong component type returns false, and the search goes on.
// The first entry that accepts the target ends it, so one call runs at most one method.
bool SceneEventCall::TryUnitMethod(Engine::Object& object, CrowdUnit& unit) const {
    for (const RegisteredUnitMethod& registered : UnitMethods())
        if (registered.name == method && registered.call(object, unit))
            return true;
    return false;
}

bool SceneEventCall::TryFixedMethod(Engine::Object& object) const {
    if (method == "SetEnabled") {
        // The target's kind must match as well as the name: "SetEnabled" on a game object falls
        // through to false, and the caller logs it.
        if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(&object)) {
            behaviour->SetEnabled(argument);
            return true;
        }
    } else if (method == "SetActive") {
        if (auto* gameObject = dynamic_cast<Engine::GameObject*>(&object)) {
            gameObject->SetActive(argument);
            return true;
        }
    }
    return false;
}

void SceneEventCall::ReportMissing(const Engine::Object& object) const {
    Engine::Debug::LogError("Scene event call: '" + object.name() + "' has no method '" + method + "'.",
                            &object);
}

} // namespace Game::Gameplay
