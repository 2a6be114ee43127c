/*
 * Publishes the detector's choice of a stronger enemy without triggering a detection, so the
 * answer is only as recent as the last one that ran. Several nodes can therefore draw on a single
 * sphere query.
 */
#include "Scripts/Gameplay/BotBehavior/DetectStrongerEnemyAction.h"

#include "Scripts/Gameplay/BotBehavior/BotActionChecks.h"

void DetectStrongerEnemyAction::Describe(Engine::NodeDescription<DetectStrongerEnemyAction>& node) {
    node.Name("DetectStrongerEnemy")
        .Id("12e51efb5d76e51c5da1909f60a50a4c")
        .Category("Action")
        .Story("[EnemyDetector] detect stronger [enemy]")
        .Field("EnemyDetector", &DetectStrongerEnemyAction::EnemyDetector)
        .Field("Enemy", &DetectStrongerEnemyAction::Enemy);
}

void DetectStrongerEnemyAction::Validate() const {
    Game::Gameplay::BotBehavior::RequireSensorBinding(*this, "EnemyDetector", EnemyDetector.IsBound());
}

Engine::Node::Status DetectStrongerEnemyAction::OnUpdate() {
    auto* detector = EnemyDetector.Value().Get();
    if (detector == nullptr) {
        Game::Gameplay::BotBehavior::ReportMissingSensor(*this, "EnemyDetector", "EnemyDetector",
                                                         missingSensorReported);
        return Status::Failure;
    }
    const Engine::Ref<Engine::GameObject> stronger(detector->GetStrongerEnemy());
    // Written even when nothing was found, so an enemy from an earlier run does not linger and the
    // status below reflects this choice. A missing detector returns earlier and leaves Enemy
    // untouched.
    Enemy.SetValue(stronger);
    return Enemy.Value() ? Status::Success : Status::Failure;
}
