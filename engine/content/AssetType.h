#pragma once

#include "engine/assets/Describable.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Engine::Content {

// The type a content load asks for, as a value that type-erased loaders and factories pass around
// (C++ has no virtual member templates). One instance per type, made by Of<T>():
//
//   const AssetType& type = AssetType::Of<BaseWindow>();
//   type.IsComponent();                // true: loads of it load the object template carrying it
//   type.Accepts(*asset);              // whether an asset is a T
//   type.FindComponent(gameObject);    // a game object's T, or null
//
// A component type is matched against a template's components through its registered description, so
// templates are checked for component types that are registered (or describable, and then registered
// here), subclasses included.
class AssetType {
public:
    template <class T>
    static const AssetType& Of();

    // The type's full name ("Engine.ObjectTemplate", "Game.UI.PauseWindow").
    const std::string& FullName() const { return fullName_; }
    // The catalog type a load of this type asks for: "" (any) for Engine.Object.
    const std::string& ContentType() const { return contentType_; }
    bool IsComponent() const { return component_ != nullptr; }
    // The registered description of a component type; null for other types and unregistered ones.
    const TypeInfo* ComponentInfo() const;
    bool Accepts(const Object& object) const { return accepts_(object); }
    // A component type's component on the object itself; null for other types.
    Component* FindComponent(GameObject& gameObject) const {
        return component_ ? component_(gameObject) : nullptr;
    }
    bool operator==(const AssetType& other) const { return type_ == other.type_; }

private:
    AssetType(std::type_index type, std::string fullName, std::string contentType,
              std::function<bool(const Object&)> accepts, std::function<Component*(GameObject&)> component,
              const TypeInfo* info)
        : type_(type), fullName_(std::move(fullName)), contentType_(std::move(contentType)),
          accepts_(std::move(accepts)), component_(std::move(component)), info_(info) {}

    std::type_index type_;
    std::string fullName_;
    std::string contentType_;
    std::function<bool(const Object&)> accepts_;
    std::function<Component*(GameObject&)> component_;
    const TypeInfo* info_;
};

template <class T>
const AssetType& AssetType::Of() {
    static_assert(std::is_base_of_v<Object, T>, "content loads are of engine object types");
    static const AssetType type = [] {
        std::string name = "Engine.Object";
        std::string content;
        if constexpr (!std::is_same_v<T, Object>)
            content = name = std::string(FullTypeName<T>());
        std::function<bool(const Object&)> accepts = [](const Object& object) {
            return dynamic_cast<const T*>(&object) != nullptr;
        };
        std::function<Component*(GameObject&)> component;
        const TypeInfo* info = nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            component = [](GameObject& gameObject) -> Component* { return gameObject.GetComponent<T>(); };
            if constexpr (Describable<T>)
                info = &TypeRegistry::Get<T>();
        }
        return AssetType(std::type_index(typeid(T)), std::move(name), std::move(content), std::move(accepts),
                         std::move(component), info);
    }();
    return type;
}

} // namespace Engine::Content
