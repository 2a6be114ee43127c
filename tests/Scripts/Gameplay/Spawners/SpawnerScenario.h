#pragma once

#include "Scripts/Gameplay/Spawners/BotSpawner.h"
#include "Scripts/Gameplay/Spawners/UnitSpawner.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace GameplayTests {

// The test arena with the spawner types registered and the shared random pick back at its start state,
// as in a fresh process.
class SpawnerScenario : public ArenaScenario {
protected:
    void SetUp() override;

    std::shared_ptr<Engine::ObjectTemplate> UnitTemplate(const std::string& kind) const;
    std::shared_ptr<Engine::ObjectTemplate> BotTemplate(const std::string& kind) const;
    // An object at `position` with `count` child points, `spacing` apart along x.
    Engine::GameObject* MakePoints(const std::string& name, const Engine::Vector3& position, int count,
                                   float spacing = 6.0f);
    // An injected unit spawner on a new object at `position`; it starts on the next frame.
    Game::Gameplay::UnitSpawner* MakeUnitSpawner(const Engine::Vector3& position, float spawnDelay,
                                                 const std::string& kind = "Cat");
    // An injected bot spawner on `points`, whose children become its spawn points.
    Game::Gameplay::BotSpawner* MakeBotSpawner(Engine::GameObject& points,
                                               std::vector<std::shared_ptr<Engine::ObjectTemplate>> bots);

    std::shared_ptr<Engine::AssetDatabase> spawnerFixtures;
};

} // namespace GameplayTests
