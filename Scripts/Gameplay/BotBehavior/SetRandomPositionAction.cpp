/*
 * Behaviour graph node that asks the resolver component for a random point and stores it in a
 * graph variable.
 */
#include "Scripts/Gameplay/BotBehavior/SetRandomPositionAction.h"

#include "Scripts/Gameplay/BotBehavior/BotActionChecks.h"

void SetRandomPositionAction::Describe(Engine::NodeDescription<SetRandomPositionAction>& node) {
    node.Name("SetRandomPosition")
        .Id("509d1c4fab3db428e20e2a294738326a")
        .Category("Action")
        .Story("[Self] select random [position]")
        .Field("Self", &SetRandomPositionAction::Self)
        .Field("Position", &SetRandomPositionAction::Position);
}

void SetRandomPositionAction::Validate() const {
    Game::Gameplay::BotBehavior::RequireSensorBinding(*this, "Self", Self.IsBound());
}

Engine::Node::Status SetRandomPositionAction::OnUpdate() {
    auto* resolver = Self.Value().Get();
    if (resolver == nullptr) {
        // The flag is a member, so it outlasts this update and the report can tell that the
        // missing component was already logged. Position keeps its earlier value on this path.
        Game::Gameplay::BotBehavior::ReportMissingSensor(*this, "Self", "AvoidanceResolver",
                                                         missingSensorReported);
        return Status::Failure;
    }
    Position.SetValue(resolver->GetRandomPosition());
    return Status::Success;
}
