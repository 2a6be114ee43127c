/*
 * Compares two float fields through the node's operator and describes the node's fields and story
 * text.
 */
#include "engine/behavior/CompareFloatCondition.h"

namespace Engine {

void CompareFloatCondition::Describe(NodeDescription<CompareFloatCondition>& node) {
    node.Name("Compare Float")
        .Id("CompareFloat")
        .Category("Conditions")
        .Story("[Variable] [Operator] [Value]")
        .Field("Variable", &CompareFloatCondition::Variable)
        .Field("Operator", &CompareFloatCondition::Operator)
        .Field("Value", &CompareFloatCondition::Value)
        .Field("Invert", &CompareFloatCondition::Invert);
}

// Both fields are read on each call, and Invert is left out of the result.
bool CompareFloatCondition::IsTrue() const {
    return CompareValues(Variable.Value(), Operator, Value.Value());
}

} // namespace Engine
