#pragma once

// Engine::BlackboardVariableDeclaration: a variable a graph declares, with its default value.
// File form: {"name": "Speed", "type": "float", "value": 3.5}; "value" may be left out (0, false, zero,
// null, empty). Types: "float", "int", "bool", "Vector3", "GameObject", "List<GameObject>", "Component"
// or a registered component type's full name. Object values cannot be given in a graph asset (it is not
// part of a scene); agents bind them (BehaviorGraphAgent's "variables", or SetVariableValue).

#include "engine/assets/FieldCodec.h"
#include "engine/assets/Json.h"
#include "engine/behavior/BlackboardVariableBase.h"

#include <memory>
#include <string>

namespace Engine {

struct BlackboardVariableDeclaration {
    // The variable with its default value; each agent's blackboard gets a copy.
    std::shared_ptr<BlackboardVariableBase> prototype;
    // The file and the JSON pointer of the declaration, for errors.
    std::string file;
    std::string path;
};

template <>
struct FieldCodec<BlackboardVariableDeclaration> {
    static void Read(const Json& value, BlackboardVariableDeclaration& field, AssetReader& reader);
    static Json Write(const BlackboardVariableDeclaration& field, AssetWriter& writer);
};

} // namespace Engine
