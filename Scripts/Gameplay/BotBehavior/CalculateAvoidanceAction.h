#pragma once

#include "Scripts/Gameplay/BotBehavior/AvoidanceResolver.h"

#include "engine/behavior/Action.h"
#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

// "CalculateAvoidance": Position = the resolver's flight point away from Enemy; success when a point was
// found, failure otherwise (Position is then zero).
//
// It finishes in the tick it starts. The "AvoidanceResolver" field must be bound to a variable (the graph is
// refused otherwise); a variable without an AvoidanceResolver fails the node, with one error logged.
class CalculateAvoidanceAction final : public Engine::Action {
public:
    static void Describe(Engine::NodeDescription<CalculateAvoidanceAction>& node);

    void Validate() const override;

    Engine::BlackboardField<Engine::Ref<Game::Gameplay::BotBehavior::AvoidanceResolver>> AvoidanceResolver;
    Engine::BlackboardField<Engine::Vector3> Position;
    Engine::BlackboardField<Engine::Ref<Engine::GameObject>> Enemy;

protected:
    Status OnUpdate() override;

private:
    bool missingSensorReported = false;
};

ENGINE_TYPE_NAME(CalculateAvoidanceAction, "CalculateAvoidanceAction")
