#pragma once

#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/ComparisonOperator.h"
#include "engine/behavior/Condition.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/TypeName.h"

namespace Engine {

// "CompareFloat": true when "Variable" "Operator" "Value" holds (float fields, each bound to a variable or
// given a literal; Operator by name, default Equal). "Invert" negates the result.
class CompareFloatCondition final : public Condition {
public:
    static void Describe(NodeDescription<CompareFloatCondition>& node);

    bool IsTrue() const override;

    BlackboardField<float> Variable;
    ComparisonOperator Operator = ComparisonOperator::Equal;
    BlackboardField<float> Value;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::CompareFloatCondition, "Engine.CompareFloatCondition")
