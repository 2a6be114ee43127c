#pragma once

// Engine::BlackboardVariable<T>: the typed variable, T one of the stored types (see
// BlackboardVariableType.h): float, int, bool, Vector3, Ref<GameObject>, std::vector<Ref<GameObject>>,
// Ref<Component>. Object values are Refs, so a destroyed object reads as null.

#include "engine/assets/FieldCodec.h"
#include "engine/behavior/BlackboardVariableBase.h"
#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
struct BlackboardStoredType {
    static constexpr bool stored = false;
};
template <>
struct BlackboardStoredType<float> {
    static constexpr bool stored = true;
    static constexpr BlackboardVariableType kind = BlackboardVariableType::Float;
};
template <>
struct BlackboardStoredType<int> {
    static constexpr bool stored = true;
    static constexpr BlackboardVariableType kind = BlackboardVariableType::Int;
};
template <>
struct BlackboardStoredType<bool> {
    static constexpr bool stored = true;
    static constexpr BlackboardVariableType kind = BlackboardVariableType::Bool;
};
template <>
struct BlackboardStoredType<Vector3> {
    static constexpr bool stored = true;
    static constexpr BlackboardVariableType kind = BlackboardVariableType::Vector3;
};
template <>
struct BlackboardStoredType<Ref<GameObject>> {
    static constexpr bool stored = true;
    static constexpr BlackboardVariableType kind = BlackboardVariableType::GameObject;
};
template <>
struct BlackboardStoredType<std::vector<Ref<GameObject>>> {
    static constexpr bool stored = true;
    static constexpr BlackboardVariableType kind = BlackboardVariableType::GameObjectList;
};
template <>
struct BlackboardStoredType<Ref<Component>> {
    static constexpr bool stored = true;
    static constexpr BlackboardVariableType kind = BlackboardVariableType::Component;
};

template <class T>
class BlackboardVariable final : public BlackboardVariableBase {
    static_assert(BlackboardStoredType<T>::stored, "BlackboardVariable<T>: T is not a blackboard type");

public:
    explicit BlackboardVariable(std::string name, T value = T{}, const TypeInfo* componentType = nullptr)
        : BlackboardVariableBase(std::move(name), BlackboardStoredType<T>::kind, componentType),
          value_(std::make_shared<T>(std::move(value))) {
        CheckValue(*value_);
    }

    const T& Value() const { return *value_; }
    // Component variables of a declared type throw InvalidCastException for a component of another type.
    void SetValue(const T& value) {
        CheckValue(value);
        Assign(value);
    }

    // Lists: the variable holds `list` itself rather than a copy, as a variable of a reference-typed list
    // does, so whoever refills that list later changes the variable's value too; a later SetValue gives
    // the variable a list of its own again (the shared one is left alone). Null is refused.
    void Share(std::shared_ptr<T> list) requires std::is_same_v<T, std::vector<Ref<GameObject>>> {
        if (!list)
            throw ArgumentNullException("list");
        value_ = std::move(list);
        shared_ = true;
    }
    // The object holding the value (the shared list after Share).
    const T* ValueObject() const { return value_.get(); }

    std::shared_ptr<BlackboardVariableBase> Clone() const override {
        return std::make_shared<BlackboardVariable<T>>(name(), *value_, componentType());
    }
    // Object kinds take null (or an empty list) only: objects are given by reference, not as literals.
    void ReadValue(const Json& value, AssetReader& reader) override {
        if constexpr (HoldsObjects) {
            if (!value.is_null() && !(value.is_array() && value.empty()))
                reader.Fail("the " + TypeText() + " variable '" + name() +
                            "' cannot be given objects here (only null); set them on the agent");
            Assign(T{});
        } else {
            T read = *value_;
            FieldCodec<T>::Read(value, read, reader);
            Assign(std::move(read));
        }
    }
    Json WriteValue(AssetWriter& writer) const override { return FieldCodec<T>::Write(*value_, writer); }

private:
    static constexpr bool HoldsObjects = std::is_same_v<T, Ref<GameObject>> ||
                                         std::is_same_v<T, Ref<Component>> ||
                                         std::is_same_v<T, std::vector<Ref<GameObject>>>;

    void CheckValue(const T& value) const {
        if constexpr (std::is_same_v<T, Ref<Component>>) {
            if (Component* component = value.Get(); component != nullptr && !AcceptsComponent(*component))
                throw InvalidCastException("The blackboard variable '" + name() + "' holds a " + TypeText() +
                                           ".");
        } else {
            (void)value;
        }
    }

    template <class U>
    void Assign(U&& value) {
        if (shared_) {
            value_ = std::make_shared<T>(std::forward<U>(value));
            shared_ = false;
        } else {
            *value_ = std::forward<U>(value);
        }
    }

    std::shared_ptr<T> value_;
    bool shared_ = false;
};

} // namespace Engine
