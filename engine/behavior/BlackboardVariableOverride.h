#pragma once

// Engine::BlackboardVariableOverride: a value an agent in a scene or template gives one of its graph's
// variables, applied when the agent builds its blackboard. File forms (one of "value", "object",
// "objects"):
//   {"name": "Speed", "value": 4.5}                       a literal of the variable's type
//   {"name": "EnemyDetector", "object": 7}                an object or component of the same file, by
//                                                         local id (GameObject and Component variables)
//   {"name": "Enemies", "objects": [7, 9]}                 List<GameObject> variables

#include "engine/assets/FieldCodec.h"
#include "engine/assets/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine {

struct BlackboardVariableOverride {
    enum class Kind { Value, Object, Objects };

    std::string name;
    Kind kind = Kind::Value;
    Json value;
    Ref<Object> object;
    std::vector<Ref<Object>> objects;
};

template <>
struct FieldCodec<BlackboardVariableOverride> {
    static void Read(const Json& value, BlackboardVariableOverride& field, AssetReader& reader);
    static Json Write(const BlackboardVariableOverride& field, AssetWriter& writer);
};

} // namespace Engine
