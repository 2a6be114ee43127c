#pragma once

#include "engine/assets/FieldInfo.h"
#include "engine/assets/Json.h"
#include "engine/assets/TypeKind.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class AssetReader;
class AssetWriter;
class Component;
class GameObject;
class Object;
class ScriptableObject;

// The registered description of one type: its full name, kind, factory and serialised fields (base
// fields first). Built by TypeRegistry::Register<T>() from the type's Describe function; lives as long as
// the process. `self` pointers are pointers to the described type itself (see Cast).
class TypeInfo {
public:
    const std::string& FullName() const { return fullName_; }
    TypeKind Kind() const { return kind_; }
    std::type_index Type() const { return type_; }
    // The registered base whose fields this type extends; null when the base is an engine class.
    const TypeInfo* Base() const { return base_; }
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(std::string_view name) const;
    // Abstract (or not default-constructible) types describe fields but cannot be created.
    bool CanCreate() const { return static_cast<bool>(addComponent_) || static_cast<bool>(createAsset_); }
    // True for this type and every registered type whose description extends it.
    bool IsSameOrDerivedFrom(const TypeInfo& other) const;

    // This type's view of `object`, or null when the object is not of this type (component and settings
    // asset kinds; null for structs).
    void* Cast(Object* object) const;
    const void* Cast(const Object* object) const { return Cast(const_cast<Object*>(object)); }

    // Component kinds: adds a default-constructed component (GameObject::AddComponent). Throws
    // InvalidOperationException for other kinds and abstract types.
    Component* AddComponent(GameObject& owner) const;
    // Settings asset kinds: a new default-constructed asset. Throws like AddComponent.
    std::shared_ptr<ScriptableObject> CreateAsset() const;

    // Reads the members of `fields` (a JSON object) into `self`: missing fields keep their values,
    // unknown ones are ignored with a warning, a value of the wrong type fails with the file and path.
    // A field given under several of its names reads one: the current name, else the first former one.
    void ReadFields(void* self, const Json& fields, AssetReader& reader) const;
    // Every field, base fields first, in description order.
    Json WriteFields(const void* self, AssetWriter& writer) const;

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeDescription;

    TypeInfo(std::string fullName, TypeKind kind, std::type_index type)
        : fullName_(std::move(fullName)), kind_(kind), type_(type) {}

    static bool SkipsFormerName(const FieldInfo& field, const Json& fields, const std::string& formerName);

    std::string fullName_;
    TypeKind kind_;
    std::type_index type_;
    const TypeInfo* base_ = nullptr;
    std::vector<FieldInfo> fields_;
    std::function<void*(Object*)> cast_;
    std::function<Component*(GameObject&)> addComponent_;
    std::function<std::shared_ptr<ScriptableObject>()> createAsset_;
};

} // namespace Engine
