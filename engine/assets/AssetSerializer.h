#pragma once

#include "engine/assets/Json.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/assets/WriteMode.h"

#include <memory>
#include <string>

namespace Engine {

class AssetReader;
class AssetWriter;
class Object;
class ScriptableObject;
class TypeInfo;

// Settings asset documents and field-level reading, writing and printing of any registered value.
//
// A settings asset file is one object: {"type": "Game.Gameplay.GameplaySettings", "guid": "...",
// "fields": {"maxUnitCount": 50}}; "guid" and "fields" may be left out.
class AssetSerializer {
public:
    // {"type": ..., "fields": {...}}. Throws InvalidOperationException for an unregistered type.
    static Json WriteAsset(const ScriptableObject& asset, AssetWriter& writer);
    // Creates the asset the document's "type" names (not yet reading its fields).
    static std::shared_ptr<ScriptableObject> CreateAsset(const Json& document, AssetReader& reader);
    // Reads "fields" (and checks the other members) into an asset CreateAsset made.
    static void ReadAssetFields(ScriptableObject& asset, const Json& document, AssetReader& reader);

    template <class T>
    static Json WriteFields(const T& value, AssetWriter& writer) {
        return TypeRegistry::Get<T>().WriteFields(&value, writer);
    }
    template <class T>
    static void ReadFields(const Json& fields, T& value, AssetReader& reader) {
        TypeRegistry::Get<T>().ReadFields(&value, fields, reader);
    }

    // The fields as people read them: "GameplaySettings { maxUnitCount = 100, speed = 3.5 }".
    template <class T>
    static std::string ToString(const T& value) {
        return ToString(TypeRegistry::Get<T>(), &value);
    }
    // By the object's dynamic type; just the name for an unregistered type.
    static std::string ObjectToString(const Object& object);
    static std::string ToString(const TypeInfo& type, const void* self);
};

} // namespace Engine
