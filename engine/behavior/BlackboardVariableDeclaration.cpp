/*
 * Converts a graph's variable declaration between JSON and a prototype variable that holds the
 * default value. Reading settles the name and type first, because Create needs both, and only then
 * lets the prototype parse the optional value in its own type. Writing asks the prototype for all
 * three members.
 */
#include "engine/behavior/BlackboardVariableDeclaration.h"

#include "engine/assets/TypeRegistry.h"

namespace Engine {

void FieldCodec<BlackboardVariableDeclaration>::Read(const Json& value, BlackboardVariableDeclaration& field,
                                                     AssetReader& reader) {
    reader.ExpectObject(value);
    // Taken before any Enter, so the stored path points at the declaration as a whole and not at
    // one of its members.
    field.path = reader.Path();
    field.file = reader.File();

    std::string name;
    if (!value.contains("name"))
        reader.Fail("a variable needs a \"name\"");
    {
        auto scope = reader.Enter("name");
        name = reader.ReadString(value["name"]);
        if (name.empty())
            reader.Fail("a variable needs a non-empty name");
    }
    if (!value.contains("type"))
        reader.Fail("the variable '" + name + "' needs a \"type\"");
    // Component is preset for the branch where the text is no built-in name. "Component" itself
    // parses and leaves componentType null, meaning any component; a registered type's full name
    // keeps this kind and sets componentType.
    BlackboardVariableType kind = BlackboardVariableType::Component;
    const TypeInfo* componentType = nullptr;
    {
        auto scope = reader.Enter("type");
        const std::string& type = reader.ReadString(value["type"]);
        if (auto parsed = ParseBlackboardVariableType(type)) {
            kind = *parsed;
        } else {
            componentType = TypeRegistry::Find(type);
            if (componentType == nullptr || componentType->Kind() != TypeKind::Component)
                reader.Fail("unknown variable type '" + type +
                            "' (float, int, bool, Vector3, GameObject, List<GameObject>, Component or a "
                            "registered component type)");
        }
    }
    field.prototype = BlackboardVariableBase::Create(name, kind, componentType);
    // With no "value" the prototype keeps the default from Create, such as 0 for a float. For
    // object kinds ReadValue takes only null or an empty array.
    if (value.contains("value")) {
        auto scope = reader.Enter("value");
        field.prototype->ReadValue(value["value"], reader);
    }
    for (const auto& [key, member] : value.items()) {
        (void)member;
        if (key != "name" && key != "type" && key != "value") {
            auto at = reader.Enter(key);
            reader.Warn("unknown member '" + key + "' of a variable; ignored");
        }
    }
}

Json FieldCodec<BlackboardVariableDeclaration>::Write(const BlackboardVariableDeclaration& field,
                                                      AssetWriter& writer) {
    Json declaration = Json::object();
    if (!field.prototype)
        return declaration;
    declaration["name"] = field.prototype->name();
    // For a declared component type this is its full name, the text Read looks up in the registry.
    declaration["type"] = field.prototype->TypeText();
    declaration["value"] = field.prototype->WriteValue(writer);
    return declaration;
}

} // namespace Engine
