#pragma once

// Engine::TypeRegistry: full type names ("Game.Gameplay.GameplaySettings") to factories and serialised
// field descriptions. One description per type serves loading, saving and printing.
//
// A type declares its name with ENGINE_TYPE_NAME (engine/core/TypeName.h) and its fields with a Describe
// function (engine/assets/TypeDescription.h); an area registers its types by calling Register from one
// function that its installer or the app calls, e.g.
//
//     void RegisterGameplayTypes() {
//         Engine::TypeRegistry::Register<GameplaySettings, CrowdLeader, CrowdUnit>();
//     }
//
// Registration is explicit on purpose: a static initialiser in a .cpp of a static library is dropped by
// the linker when nothing else in that object file is referenced, so "self-registering" types would go
// missing exactly when they are only named by data files. Types used only as nested field values and
// base types are registered on first use; only types created by name from files (components, settings
// assets) must be registered before their files load. Registering twice is harmless. Main thread only.

#include "engine/assets/Describable.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

class TypeRegistry {
public:
    // Registers each type (and, through Describe, its registered base). Throws InvalidOperationException
    // when another type already uses the same full name, or when a description is inconsistent.
    template <class... T>
    static void Register() {
        (Get<T>(), ...);
    }

    // The description of T, registering it first if needed.
    template <class T>
    static const TypeInfo& Get();

    // Null when no type of that name (or C++ type) is registered.
    static const TypeInfo* Find(std::string_view fullName);
    static const TypeInfo* Find(std::type_index type);
    // The description of the object's dynamic type; null when that type is not registered.
    static const TypeInfo* FindFor(const Object& object);
    // Every registered type in registration order.
    static std::vector<const TypeInfo*> All();

private:
    static TypeInfo& Add(std::unique_ptr<TypeInfo> info);
    static void Remove(const TypeInfo& info);
};

// Used by the field codecs of nested values; defined here so that FieldCodec.h need not include this.
template <class T>
const TypeInfo& RegisteredType() {
    return TypeRegistry::Get<T>();
}

} // namespace Engine

#include "engine/assets/TypeDescription.h"

template <class T>
const Engine::TypeInfo& Engine::TypeRegistry::Get() {
    using U = std::remove_cv_t<T>;
    if (const TypeInfo* found = Find(std::type_index(typeid(U))))
        return *found;
    static_assert(Describable<U>, "Engine::TypeRegistry: the type has no Describe function "
                                  "(see engine/assets/TypeDescription.h).");
    static_assert(!std::is_same_v<U, Transform> && !std::is_same_v<U, GameObject>,
                  "Transform and GameObject are written by the scene format itself.");
    constexpr TypeKind kind = std::is_base_of_v<Component, U>          ? TypeKind::Component
                              : std::is_base_of_v<ScriptableObject, U> ? TypeKind::ScriptableObject
                                                                       : TypeKind::Struct;
    static_assert(kind != TypeKind::Struct || !std::is_base_of_v<Object, U>,
                  "Only components, settings assets (ScriptableObject) and plain values can be registered.");

    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(std::string(FullTypeName<U>()), kind, typeid(U)));
    if constexpr (kind != TypeKind::Struct)
        info->cast_ = [](Object* object) -> void* {
            return dynamic_cast<U*>(object);
        };
    constexpr bool creatable = !std::is_abstract_v<U> && std::is_default_constructible_v<U>;
    if constexpr (kind == TypeKind::Component && creatable)
        info->addComponent_ = [](GameObject& owner) -> Component* {
            return owner.AddComponent<U>();
        };
    if constexpr (kind == TypeKind::ScriptableObject && creatable)
        info->createAsset_ = []() -> std::shared_ptr<ScriptableObject> {
            return std::make_shared<U>();
        };

    TypeInfo& added = Add(std::move(info));
    try {
        TypeDescription<U> description(added);
        if constexpr (HasMemberDescribe<U>)
            U::Describe(description);
        else
            Describe(description);
    } catch (...) {
        Remove(added);
        throw;
    }
    return added;
}
