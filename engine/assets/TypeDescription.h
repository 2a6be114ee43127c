#pragma once

// Engine::TypeDescription<T>: the builder a type's Describe function fills in. Written once per type, in
// the type's .cpp, with the JSON names of its serialised fields:
//
//     // GameplaySettings.h
//     class GameplaySettings : public Engine::ScriptableObject {
//     public:
//         static void Describe(Engine::TypeDescription<GameplaySettings>& type);   // engine/assets/Fwd.h
//     private:
//         int maxUnitCount = 100;
//         float speed = 3.5f;
//     };
//     ENGINE_TYPE_NAME(Game::Gameplay::GameplaySettings, "Game.Gameplay.GameplaySettings")
//
//     // GameplaySettings.cpp
//     void GameplaySettings::Describe(Engine::TypeDescription<GameplaySettings>& type) {
//         type.Field("maxUnitCount", &GameplaySettings::maxUnitCount)
//             .Field("speed", &GameplaySettings::speed).FormerName("velocity");
//     }
//
// A derived type starts with `type.Base<BaseType>()` to extend the base's description (a base that is
// an engine class such as MonoBehaviour or ScriptableObject has no fields and may be named or left out).
// Field types: see FieldCodec.h.

#include "engine/assets/Describable.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ScriptableObject.h"

#include <string>
#include <type_traits>

namespace Engine {

template <class T>
class TypeDescription {
public:
    explicit TypeDescription(TypeInfo& info) : info_(info) {}
    TypeDescription(const TypeDescription&) = delete;
    TypeDescription& operator=(const TypeDescription&) = delete;

    const std::string& FullName() const { return info_.FullName(); }

    // Extends the description of the registered base B: its fields come first. Call it before Field.
    template <class B>
    TypeDescription& Base();

    // A serialised field: a data member of T or of one of its bases.
    template <class F, class C>
    TypeDescription& Field(std::string name, F C::*member);

    // An older JSON name of the field described last; files using it still load.
    TypeDescription& FormerName(std::string oldName);

private:
    void CheckNameIsFree(const std::string& name) const;

    TypeInfo& info_;
};

template <class T>
template <class B>
TypeDescription<T>& TypeDescription<T>::Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>: B must be a base class of T");
    constexpr bool engineRoot = std::is_same_v<B, Object> || std::is_same_v<B, Component> ||
                                std::is_same_v<B, Behaviour> || std::is_same_v<B, MonoBehaviour> ||
                                std::is_same_v<B, ScriptableObject>;
    if constexpr (!engineRoot) {
        static_assert(Describable<B>, "Base<B>: B has no Describe function");
        if (info_.base_ != nullptr || !info_.fields_.empty())
            throw InvalidOperationException("Base<>() of '" + info_.FullName() + "' must come first, once.");
        const TypeInfo& base = RegisteredType<B>();
        info_.base_ = &base;
        for (const FieldInfo& field : base.Fields()) {
            FieldInfo copy;
            copy.name = field.name;
            copy.formerNames = field.formerNames;
            auto read = field.read;
            auto write = field.write;
            // The base's functions expect a pointer to B: convert from T here.
            copy.read = [read](void* self, const Json& value, AssetReader& reader) {
                read(static_cast<B*>(static_cast<T*>(self)), value, reader);
            };
            copy.write = [write](const void* self, AssetWriter& writer) {
                return write(static_cast<const B*>(static_cast<const T*>(self)), writer);
            };
            info_.fields_.push_back(std::move(copy));
        }
    }
    return *this;
}

template <class T>
template <class F, class C>
TypeDescription<T>& TypeDescription<T>::Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "Field: the member must belong to the described type or a base");
    static_assert(!std::is_member_function_pointer_v<F C::*>, "Field: give a data member, not a function");
    static_assert(HasFieldCodec<F>, "Field: no FieldCodec for this member's type (see FieldCodec.h)");
    CheckNameIsFree(name);
    FieldInfo field;
    field.name = std::move(name);
    field.read = [member](void* self, const Json& value, AssetReader& reader) {
        FieldCodec<F>::Read(value, static_cast<T*>(self)->*member, reader);
    };
    field.write = [member](const void* self, AssetWriter& writer) {
        return FieldCodec<F>::Write(static_cast<const T*>(self)->*member, writer);
    };
    info_.fields_.push_back(std::move(field));
    return *this;
}

template <class T>
TypeDescription<T>& TypeDescription<T>::FormerName(std::string oldName) {
    if (info_.fields_.empty())
        throw InvalidOperationException("FormerName of '" + info_.FullName() + "' needs a field before it.");
    CheckNameIsFree(oldName);
    info_.fields_.back().formerNames.push_back(std::move(oldName));
    return *this;
}

template <class T>
void TypeDescription<T>::CheckNameIsFree(const std::string& name) const {
    if (name.empty())
        throw InvalidOperationException("A field of '" + info_.FullName() + "' has an empty name.");
    for (const FieldInfo& field : info_.fields_) {
        bool taken = field.name == name;
        for (const std::string& former : field.formerNames)
            taken = taken || former == name;
        if (taken)
            throw InvalidOperationException("'" + info_.FullName() + "' describes the field '" + name +
                                            "' twice.");
    }
}

} // namespace Engine

#include "engine/assets/TypeRegistry.h"
