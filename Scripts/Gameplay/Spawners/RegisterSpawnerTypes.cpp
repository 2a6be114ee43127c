/*
 * Registers the spawner components as one group, so that RegisterGameplayTypes needs no knowledge
 * of the individual spawner classes.
 */
#include "Scripts/Gameplay/Spawners/RegisterSpawnerTypes.h"

#include "Scripts/Gameplay/Spawners/BotSpawner.h"
#include "Scripts/Gameplay/Spawners/PlayerSpawnPoint.h"
#include "Scripts/Gameplay/Spawners/UnitSpawner.h"

#include "engine/assets/TypeRegistry.h"

namespace Game::Gameplay {

void RegisterSpawnerTypes() {
    Engine::TypeRegistry::Register<PlayerSpawnPoint, BotSpawner, UnitSpawner>();
}

} // namespace Game::Gameplay
