#pragma once

namespace Game::Gameplay {

// Registers PlayerSpawnPoint, BotSpawner and UnitSpawner with the asset type registry.
void RegisterSpawnerTypes();

} // namespace Game::Gameplay
