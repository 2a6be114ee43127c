/*
 * Tests whether the object reference in a blackboard field is non-null, reading the field anew on
 * each call.
 */
#include "engine/behavior/IsSetCondition.h"

namespace Engine {

void IsSetCondition::Describe(NodeDescription<IsSetCondition>& node) {
    node.Name("Is Set")
        .Id("IsSet")
        .Category("Conditions")
        .Story("[Variable] is set")
        .Field("Variable", &IsSetCondition::Variable)
        .Field("Invert", &IsSetCondition::Invert);
}

bool IsSetCondition::IsTrue() const {
    return static_cast<bool>(Variable.Value());
}

} // namespace Engine
