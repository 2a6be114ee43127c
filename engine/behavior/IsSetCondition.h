#pragma once

#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/Condition.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Engine {

// "IsSet": true when "Variable" (a GameObject or Component variable) holds an object that still exists;
// a destroyed object reads as none. "Invert" asks for none.
class IsSetCondition final : public Condition {
public:
    static void Describe(NodeDescription<IsSetCondition>& node);

    bool IsTrue() const override;

    BlackboardField<Ref<GameObject>> Variable;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::IsSetCondition, "Engine.IsSetCondition")
