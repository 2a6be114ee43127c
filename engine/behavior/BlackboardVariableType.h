#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The kinds of value a blackboard variable holds, and the C++ type each is stored as:
//   Float "float" (float), Int "int" (int), Bool "bool" (bool), Vector3 "Vector3" (Vector3),
//   GameObject "GameObject" (Ref<GameObject>), GameObjectList "List<GameObject>"
//   (std::vector<Ref<GameObject>>), Component: a registered component type's full name, or "Component"
//   for any component (Ref<Component>).
enum class BlackboardVariableType { Float, Int, Bool, Vector3, GameObject, GameObjectList, Component };

// The file name of a kind ("float", ..., "Component").
std::string_view BlackboardVariableTypeName(BlackboardVariableType type);
// The kind of a file name other than a component type's name; none for an unknown name.
std::optional<BlackboardVariableType> ParseBlackboardVariableType(std::string_view name);

} // namespace Engine
