#pragma once

#include "Scripts/Gameplay/BotBehavior/NeutralUnitDetector.h"

#include "engine/behavior/Action.h"
#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

// "Select neutral target": Target = the free unit the bot goes for (the current Target while it can
// still be taken, else the nearest takeable one); success when Target holds an object.
//
// It finishes in the tick it starts. The "NeutralUnitDetector" field must be bound to a variable (the graph
// is refused otherwise); a variable without a NeutralUnitDetector fails the node, with one error logged.
class SelectNeutralTargetAction final : public Engine::Action {
public:
    static void Describe(Engine::NodeDescription<SelectNeutralTargetAction>& node);

    void Validate() const override;

    Engine::BlackboardField<Engine::Ref<Game::Gameplay::BotBehavior::NeutralUnitDetector>>
        NeutralUnitDetector;
    Engine::BlackboardField<Engine::Ref<Engine::GameObject>> Target;

protected:
    Status OnUpdate() override;

private:
    bool missingSensorReported = false;
};

ENGINE_TYPE_NAME(SelectNeutralTargetAction, "SelectNeutralTargetAction")
