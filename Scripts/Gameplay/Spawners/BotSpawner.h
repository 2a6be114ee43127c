#pragma once

#include "Scripts/Gameplay/CrowdLeaderBot.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <utility>
#include <vector>

namespace Game::Gameplay {

class GameStateController;

// Creates one bot leader per template of `botPrefabs` at start, on distinct points drawn from
// `spawnPoints` (the shared seeded pick), and registers each with the round state. A bot is put under
// its point with the template's local placement. Fields in asset files: "botPrefabs" and "spawnPoints".
class BotSpawner : public Engine::MonoBehaviour, public Engine::DI::Injectable<BotSpawner> {
public:
    static void Describe(Engine::TypeDescription<BotSpawner>& type);

    void Construct(std::shared_ptr<CrowdLeaderBot::Factory> factory,
                   std::shared_ptr<GameStateController> gameStateController);

    const std::vector<std::shared_ptr<Engine::ObjectTemplate>>& BotPrefabs() const { return botPrefabs; }
    void SetBotPrefabs(std::vector<std::shared_ptr<Engine::ObjectTemplate>> prefabs) {
        botPrefabs = std::move(prefabs);
    }
    const std::vector<Engine::Ref<Engine::Transform>>& SpawnPoints() const { return spawnPoints; }
    void SetSpawnPoints(std::vector<Engine::Ref<Engine::Transform>> points) {
        spawnPoints = std::move(points);
    }
    // The bots made at start, in template order.
    const std::vector<Engine::Ref<CrowdLeaderBot>>& Bots() const { return bots; }

    // Refills spawnPoints with this object's children in child order.
    void SetupSpawnPoints();

    // Throws InvalidOperationException without its dependencies, or when there are fewer spawn points
    // than bot templates (the bots of the points drawn are made first) or a drawn point is gone.
    void Start() override;

private:
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> botPrefabs;
    std::vector<Engine::Ref<Engine::Transform>> spawnPoints;
    std::shared_ptr<CrowdLeaderBot::Factory> factory;
    std::shared_ptr<GameStateController> gameStateController;
    std::vector<Engine::Ref<CrowdLeaderBot>> bots;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::BotSpawner, "Game.Gameplay.BotSpawner")
