#pragma once

#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/ComparisonOperator.h"
#include "engine/behavior/Condition.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/TypeName.h"

namespace Engine {

// "CompareBool": true when "Variable" "Operator" "Value" holds (bool fields; Operator Equal, the
// default, or NotEqual: others are refused when the graph loads). "Invert" negates the result.
class CompareBoolCondition final : public Condition {
public:
    static void Describe(NodeDescription<CompareBoolCondition>& node);

    bool IsTrue() const override;
    void Validate() const override;

    BlackboardField<bool> Variable;
    ComparisonOperator Operator = ComparisonOperator::Equal;
    BlackboardField<bool> Value{true};
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::CompareBoolCondition, "Engine.CompareBoolCondition")
