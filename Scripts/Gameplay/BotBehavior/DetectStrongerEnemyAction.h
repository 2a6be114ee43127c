#pragma once

#include "Scripts/Gameplay/BotBehavior/EnemyDetector.h"

#include "engine/behavior/Action.h"
#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/NodeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

// "DetectStrongerEnemy": Enemy = the nearest object of a stronger crowd from the detector's last
// detection; success when there is one.
//
// It finishes in the tick it starts. The "EnemyDetector" field must be bound to a variable (the graph is
// refused otherwise); a variable without an EnemyDetector fails the node, with one error logged.
class DetectStrongerEnemyAction final : public Engine::Action {
public:
    static void Describe(Engine::NodeDescription<DetectStrongerEnemyAction>& node);

    void Validate() const override;

    Engine::BlackboardField<Engine::Ref<Game::Gameplay::BotBehavior::EnemyDetector>> EnemyDetector;
    Engine::BlackboardField<Engine::Ref<Engine::GameObject>> Enemy;

protected:
    Status OnUpdate() override;

private:
    bool missingSensorReported = false;
};

ENGINE_TYPE_NAME(DetectStrongerEnemyAction, "DetectStrongerEnemyAction")
