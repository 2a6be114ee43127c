#pragma once

// Engine::Action: base of leaf nodes that do something (the built-in waits and navigation, and the
// game's custom nodes). A custom action describes itself for the node registry with its name, id,
// category, story text and fields; each field is a BlackboardField<T> bound to a blackboard variable by
// the graph file:
//
//   class DetectEnemiesAction : public Engine::Action {
//   public:
//       static void Describe(Engine::NodeDescription<DetectEnemiesAction>& node);
//   protected:
//       Status OnUpdate() override;
//   private:
//       Engine::BlackboardField<Engine::Ref<Game::Gameplay::BotBehavior::EnemyDetector>> EnemyDetector;
//       Engine::BlackboardField<std::vector<Engine::Ref<Engine::GameObject>>> Enemies;
//   };
//   ENGINE_TYPE_NAME(DetectEnemiesAction, "DetectEnemiesAction")
//
//   void DetectEnemiesAction::Describe(Engine::NodeDescription<DetectEnemiesAction>& node) {
//       node.Name("Detect Enemies").Id("6a8c5f46210715ec8e0209e6e941dc35").Category("Action")
//           .Story("[EnemyDetector] detect [Enemies]")
//           .Field("EnemyDetector", &DetectEnemiesAction::EnemyDetector)
//           .Field("Enemies", &DetectEnemiesAction::Enemies);
//   }
//
//   Engine::BehaviorNodeRegistry::Register<DetectEnemiesAction>();   // from the area's Register function

#include "engine/behavior/Node.h"

namespace Engine {

class Action : public Node {
public:
    ~Action() override;

protected:
    Action() = default;
};

} // namespace Engine
