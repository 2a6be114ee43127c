#pragma once

#include "Scripts/Gameplay/BotBehavior/EnemyDetector.h"

#include "engine/behavior/Action.h"
#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include <vector>

// "Detect Enemies": runs the detector and stores its list in Enemies: the detector's own list object,
// which the variable then shares, so it shows every later detection too (a field given no variable gets
// a copy); success when something was found. DetectWeakerEnemy and DetectStrongerEnemy choose from this
// detection.
//
// It finishes in the tick it starts. The "EnemyDetector" field must be bound to a variable (the graph is
// refused otherwise); a variable without an EnemyDetector fails the node, with one error logged.
class DetectEnemiesAction final : public Engine::Action {
public:
    static void Describe(Engine::NodeDescription<DetectEnemiesAction>& node);

    void Validate() const override;

    Engine::BlackboardField<Engine::Ref<Game::Gameplay::BotBehavior::EnemyDetector>> EnemyDetector;
    Engine::BlackboardField<std::vector<Engine::Ref<Engine::GameObject>>> Enemies;

protected:
    Status OnUpdate() override;

private:
    bool missingSensorReported = false;
};

ENGINE_TYPE_NAME(DetectEnemiesAction, "DetectEnemiesAction")
