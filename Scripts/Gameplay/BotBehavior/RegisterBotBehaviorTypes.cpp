/*
 * Single entry point that makes the bot's components and graph nodes known to the engine's
 * registries. It works in dependency order: the behaviour runtime's types, then the sensor
 * components, then the nodes that refer to those components.
 */
#include "Scripts/Gameplay/BotBehavior/RegisterBotBehaviorTypes.h"

#include "Scripts/Gameplay/BotBehavior/AvoidanceResolver.h"
#include "Scripts/Gameplay/BotBehavior/CalculateAvoidanceAction.h"
#include "Scripts/Gameplay/BotBehavior/ChaseTargetCondition.h"
#include "Scripts/Gameplay/BotBehavior/DetectEnemiesAction.h"
#include "Scripts/Gameplay/BotBehavior/DetectStrongerEnemyAction.h"
#include "Scripts/Gameplay/BotBehavior/DetectWeakerEnemyAction.h"
#include "Scripts/Gameplay/BotBehavior/EnemyDetector.h"
#include "Scripts/Gameplay/BotBehavior/NeutralUnitDetector.h"
#include "Scripts/Gameplay/BotBehavior/NoteCrowdAction.h"
#include "Scripts/Gameplay/BotBehavior/SelectNeutralTargetAction.h"
#include "Scripts/Gameplay/BotBehavior/SetRandomPositionAction.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/behavior/BehaviorNodeRegistry.h"
#include "engine/behavior/RegisterBehaviorTypes.h"

namespace Game::Gameplay::BotBehavior {

void RegisterBotBehaviorTypes() {
    Engine::RegisterBehaviorTypes();
    // The sensors first: the nodes' component fields look their types up when they are described.
    Engine::TypeRegistry::Register<EnemyDetector, NeutralUnitDetector, AvoidanceResolver>();
    // A new node class goes in this list. If its fields refer to a new sensor component, that
    // component has to join the list above as well, since describing the node looks it up.
    Engine::BehaviorNodeRegistry::Register<
        CalculateAvoidanceAction, DetectEnemiesAction, DetectStrongerEnemyAction, DetectWeakerEnemyAction,
        SelectNeutralTargetAction, SetRandomPositionAction, NoteCrowdAction, ChaseTargetCondition>();
}

} // namespace Game::Gameplay::BotBehavior
