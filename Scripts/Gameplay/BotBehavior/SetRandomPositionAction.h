#pragma once

#include "Scripts/Gameplay/BotBehavior/AvoidanceResolver.h"

#include "engine/behavior/Action.h"
#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

// "SetRandomPosition": Position = a roaming point near the bot from the resolver; always success
// (the world origin when the navigation mesh offers nothing nearby).
//
// It finishes in the tick it starts. The "Self" field must be bound to a variable (the graph is
// refused otherwise); a variable without an AvoidanceResolver fails the node, with one error logged.
class SetRandomPositionAction final : public Engine::Action {
public:
    static void Describe(Engine::NodeDescription<SetRandomPositionAction>& node);

    void Validate() const override;

    Engine::BlackboardField<Engine::Ref<Game::Gameplay::BotBehavior::AvoidanceResolver>> Self;
    Engine::BlackboardField<Engine::Vector3> Position;

protected:
    Status OnUpdate() override;

private:
    bool missingSensorReported = false;
};

ENGINE_TYPE_NAME(SetRandomPositionAction, "SetRandomPositionAction")
