#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Game::Gameplay {

class CrowdUnit;

// One call of a scene event list that designers wire in the editor (a leader's "OnDemoted", the player's
// "OnUnitAdd"): the saved form of "call this method on that object". Fields "target", "method",
// "argument". Two methods take the fixed `argument`:
//   "SetEnabled" on a behaviour (a component's local id) with `argument` as the new enabled flag;
//   "SetActive" on a game object (an object's local id) with `argument` as the new active flag.
// A list raised with a unit (OnUnitAdd) can also call a component's method that takes the unit: such
// methods are registered by name, once, before the lists run (the unit-join sound's "PlaySfxForUnit"):
//
//   SceneEventCall::RegisterUnitMethod<UnitJoinSfxCue>("PlaySfxForUnit", &UnitJoinSfxCue::PlaySfxForUnit);
//
// A call whose target is gone does nothing; a method the target does not have (or a unit method in a list
// raised without a unit) is logged as an error and skipped.
struct SceneEventCall {
    Engine::Ref<Engine::Object> target;
    std::string method;
    bool argument = false;

    static void Describe(Engine::TypeDescription<SceneEventCall>& type);

    void Invoke() const;
    void Invoke(CrowdUnit& unit) const;
    // Each call in list order.
    static void InvokeAll(const std::vector<SceneEventCall>& calls);
    static void InvokeAll(const std::vector<SceneEventCall>& calls, CrowdUnit& unit);

    // Makes `name` callable on components of type T with the event's unit. Registering a name again for
    // the same type replaces the method.
    template <class T>
    static void RegisterUnitMethod(const std::string& name, void (T::*member)(CrowdUnit&)) {
        AddUnitMethod(name, typeid(T).name(), [member](Engine::Object& object, CrowdUnit& unit) {
            T* component = dynamic_cast<T*>(&object);
            if (component == nullptr)
                return false;
            (component->*member)(unit);
            return true;
        });
    }

private:
    using UnitMethod = std::function<bool(Engine::Object&, CrowdUnit&)>;
    static void AddUnitMethod(const std::string& name, const char* type, UnitMethod call);
    bool TryUnitMethod(Engine::Object& object, CrowdUnit& unit) const;
    bool TryFixedMethod(Engine::Object& object) const;
    void ReportMissing(const Engine::Object& object) const;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::SceneEventCall, "Game.Gameplay.SceneEventCall")
