/*
 * Passes the enemy on the blackboard to the resolver and writes the resulting point back, all
 * within one update. A null enemy is not filtered here, since the resolver answers it with false
 * and a zero point.
 */
#include "Scripts/Gameplay/BotBehavior/CalculateAvoidanceAction.h"

#include "Scripts/Gameplay/BotBehavior/BotActionChecks.h"

void CalculateAvoidanceAction::Describe(Engine::NodeDescription<CalculateAvoidanceAction>& node) {
    node.Name("CalculateAvoidance")
        .Id("5805a67184c1c69e19f1148433920172")
        .Category("Action")
        .Story("[AvoidanceResolver] Calculate [position] from [Enemy]")
        .Field("AvoidanceResolver", &CalculateAvoidanceAction::AvoidanceResolver)
        .Field("Position", &CalculateAvoidanceAction::Position)
        .Field("Enemy", &CalculateAvoidanceAction::Enemy);
}

void CalculateAvoidanceAction::Validate() const {
    Game::Gameplay::BotBehavior::RequireSensorBinding(*this, "AvoidanceResolver",
                                                      AvoidanceResolver.IsBound());
}

Engine::Node::Status CalculateAvoidanceAction::OnUpdate() {
    auto* resolver = AvoidanceResolver.Value().Get();
    if (resolver == nullptr) {
        Game::Gameplay::BotBehavior::ReportMissingSensor(*this, "AvoidanceResolver", "AvoidanceResolver",
                                                         missingSensorReported);
        return Status::Failure;
    }
    Engine::Vector3 point;
    const bool found = resolver->TryCalculateAvoidance(Enemy.Value().Get(), point);
    // Stored before the result is looked at, so a failed search replaces the point of an earlier
    // run. The return for a missing resolver above leaves Position as it was.
    Position.SetValue(point);
    return found ? Status::Success : Status::Failure;
}
