/*
 * Converts a node and, by recursion, its whole subtree between JSON and BehaviorNodeData. Read
 * resolves the type through BehaviorNodeRegistry first, since the checks of fields and children
 * depend on it; node types therefore have to be registered before a graph is read. Structural
 * errors go to Fail, while unknown names only give a warning.
 */
#include "engine/behavior/BehaviorNodeData.h"

#include "engine/behavior/BehaviorNodeRegistry.h"

namespace Engine {

namespace {
// Supplies the middle of the error messages, as in "takes exactly one child, got 2".
const char* ChildRule(NodeChildren children) {
    switch (children) {
    case NodeChildren::None:
        return "takes no children";
    case NodeChildren::One:
        return "takes exactly one child";
    case NodeChildren::Many:
        return "takes any number of children";
    }
    return "";
}
} // namespace

void FieldCodec<BehaviorNodeData>::Read(const Json& value, BehaviorNodeData& field, AssetReader& reader) {
    reader.ExpectObject(value);
    // Drops whatever a reused target held. The path is taken before any member is entered, so it
    // is that of the node itself.
    field = BehaviorNodeData();
    field.file = reader.File();
    field.path = reader.Path();

    if (!value.contains("type"))
        reader.Fail("a node needs a \"type\" (a node id or type name)");
    {
        auto scope = reader.Enter("type");
        const std::string& type = reader.ReadString(value["type"]);
        field.type = BehaviorNodeRegistry::Find(type);
        // The code below dereferences field.type, so it relies on Fail not returning.
        if (field.type == nullptr)
            reader.Fail("unknown node type '" + type + "' (register it with BehaviorNodeRegistry)");
    }
    if (value.contains("name")) {
        auto scope = reader.Enter("name");
        field.name = reader.ReadString(value["name"]);
    }
    if (value.contains("fields")) {
        auto scope = reader.Enter("fields");
        const Json& fields = value["fields"];
        reader.ExpectObject(fields);
        for (const auto& [key, member] : fields.items()) {
            (void)member;
            if (field.type->FindField(key) == nullptr) {
                auto at = reader.Enter(key);
                reader.Warn("the node type '" + field.type->Id() + "' has no field '" + key + "'; ignored");
            }
        }
        // The object is stored whole, including the keys warned about, so Write puts them out
        // again.
        field.fields = fields;
    }
    const NodeChildren rule = field.type->Children();
    if (value.contains("children")) {
        auto scope = reader.Enter("children");
        const Json& children = value["children"];
        reader.ExpectArray(children);
        // An empty array is fine for a type without children, but for a type with one child both 0
        // and 2 entries fail. Many has no limit.
        if ((rule == NodeChildren::None && !children.empty()) ||
            (rule == NodeChildren::One && children.size() != 1))
            reader.Fail("the node type '" + field.type->Id() + "' " + ChildRule(rule) + ", got " +
                        std::to_string(children.size()));
        field.children.resize(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            auto at = reader.Enter(i);
            Read(children[i], field.children[i], reader);
        }
    } else if (rule == NodeChildren::One) {
        // Leaving "children" out is an error just for One; None and Many accept it as an empty
        // list.
        reader.Fail("the node type '" + field.type->Id() + "' " + ChildRule(rule) + ", got none");
    }
    for (const auto& [key, member] : value.items()) {
        (void)member;
        if (key != "type" && key != "name" && key != "fields" && key != "children") {
            auto at = reader.Enter(key);
            reader.Warn("unknown member '" + key + "' of a node; ignored");
        }
    }
}

// Leaves out empty parts, which Read restores as defaults. The type is written by its id even if
// the file named it by type name, and file and path are not written, as Read takes them from the
// reader.
Json FieldCodec<BehaviorNodeData>::Write(const BehaviorNodeData& field, AssetWriter& writer) {
    Json node = Json::object();
    node["type"] = field.type != nullptr ? field.type->Id() : std::string();
    if (!field.name.empty())
        node["name"] = field.name;
    if (!field.fields.empty())
        node["fields"] = field.fields;
    if (!field.children.empty()) {
        Json children = Json::array();
        for (const BehaviorNodeData& child : field.children)
            children.push_back(Write(child, writer));
        node["children"] = std::move(children);
    }
    return node;
}

} // namespace Engine
