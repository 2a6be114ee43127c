/*
 * Compares two int fields through the node's operator and describes the node's fields and story
 * text.
 */
#include "engine/behavior/CompareIntCondition.h"

namespace Engine {

void CompareIntCondition::Describe(NodeDescription<CompareIntCondition>& node) {
    node.Name("Compare Int")
        .Id("CompareInt")
        .Category("Conditions")
        .Story("[Variable] [Operator] [Value]")
        .Field("Variable", &CompareIntCondition::Variable)
        .Field("Operator", &CompareIntCondition::Operator)
        .Field("Value", &CompareIntCondition::Value)
        .Field("Invert", &CompareIntCondition::Invert);
}

// With 3 and 5 under Equal this returns false even when Invert is set, since Invert is not read
// here.
bool CompareIntCondition::IsTrue() const {
    return CompareValues(Variable.Value(), Operator, Value.Value());
}

} // namespace Engine
