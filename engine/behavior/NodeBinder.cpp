/*
 * Extracts variable names from field bindings and raises the errors of BindField(), worded to show
 * what was found and what was needed.
 */
#include "engine/behavior/NodeBinder.h"

namespace Engine {

std::string NodeBinder::BoundName(const Json& value) const {
    if (!value.is_object() || !value.contains("variable"))
        return {};
    auto scope = reader_.Enter("variable");
    const std::string& name = reader_.ReadString(value["variable"]);
    // An empty name must fail here, because BindField() takes an empty result to mean that the
    // value is a literal.
    if (name.empty())
        reader_.Fail("a binding needs a variable name");
    return name;
}

void NodeBinder::FailMismatch(const BlackboardVariableBase& variable, const std::string& wanted) const {
    reader_.Fail("the variable '" + variable.name() + "' is of type " + variable.TypeText() +
                 ", the field needs " + wanted);
}

void NodeBinder::FailMissing(const std::string& variableName) const {
    reader_.Fail("the blackboard has no variable '" + variableName + "'");
}

} // namespace Engine
