/*
 * Runs the detection for the bot's graph and publishes the outcome, so it has to come before the
 * nodes that pick a weaker or stronger enemy from the same detector. The list reaches the
 * blackboard by sharing where a variable can be found and by copying otherwise.
 */
#include "Scripts/Gameplay/BotBehavior/DetectEnemiesAction.h"

#include "Scripts/Gameplay/BotBehavior/BotActionChecks.h"

#include "engine/behavior/Blackboard.h"
#include "engine/behavior/BlackboardVariable.h"

#include <memory>

void DetectEnemiesAction::Describe(Engine::NodeDescription<DetectEnemiesAction>& node) {
    node.Name("Detect Enemies")
        .Id("6a8c5f46210715ec8e0209e6e941dc35")
        .Category("Action")
        .Story("[EnemyDetector] detect [Enemies]")
        .Field("EnemyDetector", &DetectEnemiesAction::EnemyDetector)
        .Field("Enemies", &DetectEnemiesAction::Enemies);
}

void DetectEnemiesAction::Validate() const {
    Game::Gameplay::BotBehavior::RequireSensorBinding(*this, "EnemyDetector", EnemyDetector.IsBound());
}

Engine::Node::Status DetectEnemiesAction::OnUpdate() {
    auto* detector = EnemyDetector.Value().Get();
    if (detector == nullptr) {
        Game::Gameplay::BotBehavior::ReportMissingSensor(*this, "EnemyDetector", "EnemyDetector",
                                                         missingSensorReported);
        return Status::Failure;
    }
    const std::vector<Engine::Ref<Engine::GameObject>>& found = detector->GetDetectedEnemies();
    // A bound variable takes the detector's list object itself, so it follows every later detection.
    std::shared_ptr<Engine::BlackboardVariable<std::vector<Engine::Ref<Engine::GameObject>>>> variable;
    // The copy below is taken when the field is unbound, the node has no blackboard or the lookup
    // fails; it then stays unchanged until this node runs again.
    if (Enemies.IsBound() && blackboard() != nullptr &&
        blackboard()->GetVariable(Enemies.VariableName(), variable))
        variable->Share(detector->EnemiesList());
    else
        Enemies.SetValue(found);
    // The bot's own crowd is counted too, so success does not prove that an opponent is near.
    return found.empty() ? Status::Failure : Status::Success;
}
