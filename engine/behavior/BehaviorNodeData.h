#pragma once

// Engine::BehaviorNodeData: one node of a stored graph as read from its file: the node type, the name,
// the fields (kept as JSON: each agent binds them to its own blackboard), the children, and where the
// node stands in the file (for errors).
//
// File form: {"type": "<node id or full type name>", "name": "...", "fields": {...}, "children": [...]}.
// Reading checks the type, the number of children and the field names; binding the fields is checked
// when the graph loads (BehaviorGraph::OnValidate).

#include "engine/assets/FieldCodec.h"
#include "engine/assets/Json.h"

#include <string>
#include <vector>

namespace Engine {

class BehaviorNodeType;

struct BehaviorNodeData {
    const BehaviorNodeType* type = nullptr;
    std::string name;
    Json fields = Json::object();
    std::vector<BehaviorNodeData> children;
    // The file and the JSON pointer of the node ("/fields/root/children/1").
    std::string file;
    std::string path;
};

template <>
struct FieldCodec<BehaviorNodeData> {
    static void Read(const Json& value, BehaviorNodeData& field, AssetReader& reader);
    static Json Write(const BehaviorNodeData& field, AssetWriter& writer);
};

} // namespace Engine
