#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

#include <utility>
#include <vector>

namespace Game::Gameplay {

class CrowdLeaderPlayer;

// Puts the player's leader on one of `spawnPoints` (the shared seeded pick) when the component awakes,
// before any leader starts. Fields in asset files: "spawnPoints" and "player".
class PlayerSpawnPoint : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<PlayerSpawnPoint>& type);

    const std::vector<Engine::Ref<Engine::Transform>>& SpawnPoints() const { return spawnPoints; }
    void SetSpawnPoints(std::vector<Engine::Ref<Engine::Transform>> points) {
        spawnPoints = std::move(points);
    }
    void SetPlayer(CrowdLeaderPlayer* value);

    // Refills spawnPoints with this object's children in child order.
    void SetupSpawnPoints();

    // Throws ArgumentOutOfRangeException for no spawn points, InvalidOperationException without a player
    // or when the picked point is gone.
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::Transform>> spawnPoints;
    Engine::Ref<CrowdLeaderPlayer> player;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::PlayerSpawnPoint, "Game.Gameplay.PlayerSpawnPoint")
