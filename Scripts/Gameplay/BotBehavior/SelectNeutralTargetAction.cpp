/*
 * Behaviour graph node that keeps or replaces the bot's target by asking the detector component
 * held in a graph variable. Validate covers whether the field is bound at all; OnUpdate handles a
 * bound variable that holds no detector at run time.
 */
#include "Scripts/Gameplay/BotBehavior/SelectNeutralTargetAction.h"

#include "Scripts/Gameplay/BotBehavior/BotActionChecks.h"

void SelectNeutralTargetAction::Describe(Engine::NodeDescription<SelectNeutralTargetAction>& node) {
    node.Name("Select neutral target")
        .Id("b987f3ac9433fe81c0e1b4fd6adee061")
        .Category("Action")
        .Story("[NeutralUnitDetector] select nearest [target] without leader")
        .Field("NeutralUnitDetector", &SelectNeutralTargetAction::NeutralUnitDetector)
        .Field("Target", &SelectNeutralTargetAction::Target);
}

void SelectNeutralTargetAction::Validate() const {
    Game::Gameplay::BotBehavior::RequireSensorBinding(*this, "NeutralUnitDetector",
                                                      NeutralUnitDetector.IsBound());
}

Engine::Node::Status SelectNeutralTargetAction::OnUpdate() {
    auto* detector = NeutralUnitDetector.Value().Get();
    if (detector == nullptr) {
        Game::Gameplay::BotBehavior::ReportMissingSensor(*this, "NeutralUnitDetector", "NeutralUnitDetector",
                                                         missingSensorReported);
        return Status::Failure;
    }
    // The old target goes in as the preferred choice and the answer overwrites it, so when nothing
    // is takeable Target ends up empty and the node fails.
    const Engine::Ref<Engine::GameObject> target(detector->GetNearestNeutralUnit(Target.Value().Get()));
    Target.SetValue(target);
    return Target.Value() ? Status::Success : Status::Failure;
}
