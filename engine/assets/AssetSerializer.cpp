/*
 * Converts settings assets to and from JSON documents and prints registered values as text,
 * leaving the fields themselves to the TypeInfo found in the TypeRegistry. Reading takes two calls
 * with the same document: CreateAsset checks it and makes the asset, then ReadAssetFields fills
 * it. Printing writes the fields to JSON first and then formats that JSON.
 */
#include "engine/assets/AssetSerializer.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetWriter.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/Exceptions.h"
#include "engine/core/ScriptableObject.h"

namespace Engine {

namespace {

// Formats nested values by recursion, with strings left unquoted: {"ids": [1, 2]} gives "{ ids =
// [1, 2] }", and an empty object gives "{ }".
std::string PrintValue(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False"; // as the system's texts print bools
    if (value.is_object()) {
        if (value.empty())
            return "{ }";
        std::string text = "{ ";
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            text += (first ? "" : ", ") + it.key() + " = " + PrintValue(it.value());
            first = false;
        }
        return text + " }";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i)
            text += (i == 0 ? "" : ", ") + PrintValue(value[i]);
        return text + "]";
    }
    return value.dump();
}

} // namespace

Json AssetSerializer::WriteAsset(const ScriptableObject& asset, AssetWriter& writer) {
    const TypeInfo* type = TypeRegistry::FindFor(asset);
    if (type == nullptr)
        throw InvalidOperationException(
            "The asset '" + asset.name() +
            "' has a type without a registered description, so it cannot be saved.");
    return Json{{"type", type->FullName()}, {"fields", type->WriteFields(type->Cast(&asset), writer)}};
}

std::shared_ptr<ScriptableObject> AssetSerializer::CreateAsset(const Json& document, AssetReader& reader) {
    reader.ExpectObject(document);
    if (!document.contains("type"))
        reader.Fail("a settings asset needs a \"type\"");
    // The scope lasts to the end of the method, so an unknown, wrong or abstract type is also
    // reported at "type".
    auto scope = reader.Enter("type");
    const std::string& name = reader.ReadString(document["type"]);
    const TypeInfo* type = TypeRegistry::Find(name);
    if (type == nullptr)
        reader.Fail("unknown asset type '" + name + "'");
    if (type->Kind() != TypeKind::ScriptableObject)
        reader.Fail("'" + name + "' is not a settings asset type");
    if (!type->CanCreate())
        reader.Fail("'" + name + "' is abstract and cannot be created");
    return type->CreateAsset();
}

void AssetSerializer::ReadAssetFields(ScriptableObject& asset, const Json& document, AssetReader& reader) {
    const TypeInfo* type = TypeRegistry::FindFor(asset);
    if (type == nullptr)
        reader.Fail("the asset's type has no registered description");
    // The members are walked without a check that this is an object, so the document must have
    // passed CreateAsset. Without "fields" the asset keeps the values it was created with; a guid
    // is only checked to be a string.
    for (auto it = document.begin(); it != document.end(); ++it) {
        auto scope = reader.Enter(it.key());
        if (it.key() == "fields")
            type->ReadFields(type->Cast(&asset), it.value(), reader);
        else if (it.key() == "guid")
            reader.ReadString(it.value());
        else if (it.key() != "type")
            reader.Warn("unknown asset member '" + it.key() + "' ignored");
    }
}

std::string AssetSerializer::ObjectToString(const Object& object) {
    const TypeInfo* type = TypeRegistry::FindFor(object);
    if (type == nullptr)
        return object.name();
    return ToString(*type, type->Cast(&object));
}

std::string AssetSerializer::ToString(const TypeInfo& type, const void* self) {
    // This writer gets no database and no local ids, so asset references print as asset names
    // rather than paths.
    AssetWriter writer(WriteMode::Print);
    const Json fields = type.WriteFields(self, writer);
    return std::string(ShortTypeName(type.FullName())) + " " + PrintValue(fields);
}

} // namespace Engine
