/*
 * Maps variable kinds to their file names and back by searching one shared table, so the two
 * directions cannot disagree.
 */
#include "engine/behavior/BlackboardVariableType.h"

#include <array>
#include <utility>

namespace Engine {

namespace {
// A new kind needs a row here and a larger array size; without the row its name comes out as
// "unknown" and parsing never yields it.
constexpr std::array<std::pair<BlackboardVariableType, std::string_view>, 7> Names{{
    {BlackboardVariableType::Float, "float"},
    {BlackboardVariableType::Int, "int"},
    {BlackboardVariableType::Bool, "bool"},
    {BlackboardVariableType::Vector3, "Vector3"},
    {BlackboardVariableType::GameObject, "GameObject"},
    {BlackboardVariableType::GameObjectList, "List<GameObject>"},
    {BlackboardVariableType::Component, "Component"},
}};
} // namespace

std::string_view BlackboardVariableTypeName(BlackboardVariableType type) {
    for (const auto& [kind, name] : Names)
        if (kind == type)
            return name;
    return "unknown";
}

// The match is exact, case included: "float" gives Float, "Float" gives nullopt.
std::optional<BlackboardVariableType> ParseBlackboardVariableType(std::string_view name) {
    for (const auto& [kind, text] : Names)
        if (text == name)
            return kind;
    return std::nullopt;
}

} // namespace Engine
