/*
 * Publishes the detector's choice of a weaker enemy, taken from the list of its last detection; no
 * new query is made here. With no detection run yet that list is empty and the node fails.
 */
#include "Scripts/Gameplay/BotBehavior/DetectWeakerEnemyAction.h"

#include "Scripts/Gameplay/BotBehavior/BotActionChecks.h"

void DetectWeakerEnemyAction::Describe(Engine::NodeDescription<DetectWeakerEnemyAction>& node) {
    node.Name("DetectWeakerEnemy")
        .Id("e69509b0eef9bbb3836f5953a7a4b760")
        .Category("Action")
        .Story("[EnemyDetector] detect weaker [Enemy]")
        .Field("EnemyDetector", &DetectWeakerEnemyAction::EnemyDetector)
        .Field("Enemy", &DetectWeakerEnemyAction::Enemy);
}

void DetectWeakerEnemyAction::Validate() const {
    Game::Gameplay::BotBehavior::RequireSensorBinding(*this, "EnemyDetector", EnemyDetector.IsBound());
}

Engine::Node::Status DetectWeakerEnemyAction::OnUpdate() {
    auto* detector = EnemyDetector.Value().Get();
    if (detector == nullptr) {
        Game::Gameplay::BotBehavior::ReportMissingSensor(*this, "EnemyDetector", "EnemyDetector",
                                                         missingSensorReported);
        return Status::Failure;
    }
    const Engine::Ref<Engine::GameObject> weaker(detector->GetWeakerEnemy());
    // An unchanged choice causes no write to the field. A null choice still replaces an enemy held
    // from before, so the status below fails once nobody qualifies.
    if (!(weaker == Enemy.Value()))
        Enemy.SetValue(weaker);
    return Enemy.Value() ? Status::Success : Status::Failure;
}
