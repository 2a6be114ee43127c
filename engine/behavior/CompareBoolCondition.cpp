/*
 * Compares two bool fields through an operator, describes the fields to the node system, and
 * limits the operator to the two equality tests.
 */
#include "engine/behavior/CompareBoolCondition.h"

#include "engine/core/Exceptions.h"

namespace Engine {

void CompareBoolCondition::Describe(NodeDescription<CompareBoolCondition>& node) {
    node.Name("Compare Bool")
        .Id("CompareBool")
        .Category("Conditions")
        .Story("[Variable] [Operator] [Value]")
        .Field("Variable", &CompareBoolCondition::Variable)
        .Field("Operator", &CompareBoolCondition::Operator)
        .Field("Value", &CompareBoolCondition::Value)
        .Field("Invert", &CompareBoolCondition::Invert);
}

// Invert is not read here, so this is the result before any negation. True and true under Equal
// give true.
bool CompareBoolCondition::IsTrue() const {
    return CompareValues(Variable.Value(), Operator, Value.Value());
}

// Throws for an operator other than the two; the field values are not looked at.
void CompareBoolCondition::Validate() const {
    if (Operator != ComparisonOperator::Equal && Operator != ComparisonOperator::NotEqual)
        throw ArgumentException("CompareBool takes the Operator Equal or NotEqual.");
}

} // namespace Engine
