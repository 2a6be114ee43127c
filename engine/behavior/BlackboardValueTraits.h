#pragma once

// Engine::BlackboardValueTraits<T>: how a value of type T is read from and written to a blackboard
// variable, for node fields (BlackboardField<T>) and for the agent's SetVariableValue/GetVariableValue.
//
//   float, int, bool, Vector3, std::vector<Ref<GameObject>>   a variable of exactly that kind
//   Ref<GameObject>   a GameObject variable, or a Component variable (reads the component's object;
//                     writes the object's first component of the variable's type, or null)
//   Ref<C>, C a component type (Component included)   a Component variable whose type is C, a base or a
//                     subclass of C (reads null for a component of another type); or a GameObject
//                     variable (reads the object's C, writes the component's object)
// A destroyed object reads as null in every form.

#include "engine/assets/TypeInfo.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/behavior/BlackboardVariable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

namespace BlackboardValueDetail {
// The first component of `object` that a Component variable of `variable`'s type accepts.
Component* FirstAcceptedComponent(const BlackboardVariableBase& variable, GameObject& object);
// Whether a Component variable of declared type `declared` can hold a `wanted` (null: unknown or any).
bool ComponentTypesMeet(const TypeInfo* declared, const TypeInfo* wanted);
} // namespace BlackboardValueDetail

template <class T>
struct IsBlackboardRef : std::false_type {};
template <class T>
struct IsBlackboardRef<Ref<T>> : std::true_type {};

template <class T>
struct BlackboardValueTraits;

template <class T>
requires(BlackboardStoredType<T>::stored && !IsBlackboardRef<T>::value) struct BlackboardValueTraits<T> {
    static std::string TypeText() {
        return std::string(BlackboardVariableTypeName(BlackboardStoredType<T>::kind));
    }
    static bool Accepts(const BlackboardVariableBase& variable) {
        return variable.type() == BlackboardStoredType<T>::kind;
    }
    static T Read(const BlackboardVariableBase& variable) {
        return static_cast<const BlackboardVariable<T>&>(variable).Value();
    }
    static bool CanWrite(const BlackboardVariableBase&, const T&) { return true; }
    static void Write(BlackboardVariableBase& variable, const T& value) {
        static_cast<BlackboardVariable<T>&>(variable).SetValue(value);
    }
};

template <>
struct BlackboardValueTraits<Ref<GameObject>> {
    static std::string TypeText() { return "GameObject"; }
    static bool Accepts(const BlackboardVariableBase& variable) {
        return variable.type() == BlackboardVariableType::GameObject ||
               variable.type() == BlackboardVariableType::Component;
    }
    static Ref<GameObject> Read(const BlackboardVariableBase& variable) {
        if (variable.type() == BlackboardVariableType::Component) {
            Component* component =
                static_cast<const BlackboardVariable<Ref<Component>>&>(variable).Value().Get();
            return component != nullptr ? Ref<GameObject>(&component->gameObject()) : Ref<GameObject>();
        }
        return static_cast<const BlackboardVariable<Ref<GameObject>>&>(variable).Value();
    }
    static bool CanWrite(const BlackboardVariableBase&, const Ref<GameObject>&) { return true; }
    static void Write(BlackboardVariableBase& variable, const Ref<GameObject>& value) {
        if (variable.type() == BlackboardVariableType::Component) {
            GameObject* object = value.Get();
            Component* component = object != nullptr
                                       ? BlackboardValueDetail::FirstAcceptedComponent(variable, *object)
                                       : nullptr;
            static_cast<BlackboardVariable<Ref<Component>>&>(variable).SetValue(Ref<Component>(component));
            return;
        }
        static_cast<BlackboardVariable<Ref<GameObject>>&>(variable).SetValue(value);
    }
};

template <class C>
requires std::is_base_of_v<Component, C>
struct BlackboardValueTraits<Ref<C>> {
    static const TypeInfo* Info() {
        if constexpr (std::is_same_v<C, Component>)
            return nullptr;
        else
            return TypeRegistry::Find(std::type_index(typeid(C)));
    }
    static std::string TypeText() {
        if constexpr (HasTypeName<C>)
            return std::string(FullTypeName<C>());
        else
            return "Component";
    }
    static bool Accepts(const BlackboardVariableBase& variable) {
        if (variable.type() == BlackboardVariableType::GameObject)
            return true;
        return variable.type() == BlackboardVariableType::Component &&
               BlackboardValueDetail::ComponentTypesMeet(variable.componentType(), Info());
    }
    static Ref<C> Read(const BlackboardVariableBase& variable) {
        if (variable.type() == BlackboardVariableType::GameObject) {
            GameObject* object =
                static_cast<const BlackboardVariable<Ref<GameObject>>&>(variable).Value().Get();
            return Ref<C>(object != nullptr ? object->GetComponent<C>() : nullptr);
        }
        return Ref<C>(
            dynamic_cast<C*>(static_cast<const BlackboardVariable<Ref<Component>>&>(variable).Value().Get()));
    }
    static bool CanWrite(const BlackboardVariableBase& variable, const Ref<C>& value) {
        C* component = value.Get();
        return variable.type() == BlackboardVariableType::GameObject || component == nullptr ||
               variable.AcceptsComponent(*component);
    }
    // Throws InvalidCastException when a Component variable of another type is given this component.
    static void Write(BlackboardVariableBase& variable, const Ref<C>& value) {
        C* component = value.Get();
        if (variable.type() == BlackboardVariableType::GameObject) {
            static_cast<BlackboardVariable<Ref<GameObject>>&>(variable).SetValue(
                Ref<GameObject>(component != nullptr ? &component->gameObject() : nullptr));
            return;
        }
        static_cast<BlackboardVariable<Ref<Component>>&>(variable).SetValue(Ref<Component>(component));
    }
};

template <class T>
concept BlackboardValue = requires(const BlackboardVariableBase& variable) {
    { BlackboardValueTraits<T>::Accepts(variable) } -> std::same_as<bool>;
};

} // namespace Engine
