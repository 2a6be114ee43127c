#pragma once

#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/ComparisonOperator.h"
#include "engine/behavior/Condition.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/TypeName.h"

namespace Engine {

// "CompareInt": true when "Variable" "Operator" "Value" holds (int fields, each bound to a variable or
// given a literal; Operator by name, default Equal). "Invert" negates the result.
class CompareIntCondition final : public Condition {
public:
    static void Describe(NodeDescription<CompareIntCondition>& node);

    bool IsTrue() const override;

    BlackboardField<int> Variable;
    ComparisonOperator Operator = ComparisonOperator::Equal;
    BlackboardField<int> Value;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::CompareIntCondition, "Engine.CompareIntCondition")
