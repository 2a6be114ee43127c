#pragma once

#include "Scripts/Gameplay/Boosters/Booster.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::DangerZone {
class DangerZoneController;
}

namespace Game::Gameplay::Boosters {

// Scatters pickups on the navigation mesh inside the danger zone and replaces each one taken.
//
// At start it fills the arena one pickup at a time, `count` pickups `spawnInterval` seconds apart (the
// first after one interval). A pickup that is used is destroyed and another appears at a new random spot
// `spawnInterval` seconds later. All waits count game time on the Update phase and end when the
// spawner is destroyed; pickups already placed stay (they are children of the spawner's object, so
// they go with it).
//
// A spot: r = min(maxRadius, the zone's current radius); the navigation-mesh point (any area) nearest to
// a random point inside the sphere of radius r round the world origin, searched within r; the
// spawner's own position when there is none. The random point comes from the engine's one stream
// (Engine::Random), so two spawners pick different spots.
//
// Fields in asset files: "boosterPrefab" (a template with a Booster), "spawnInterval" (seconds, default
// 5, zero or more), "maxRadius" (default 50), "count" (how many pickups the arena holds).
class BoosterSpawner : public Engine::MonoBehaviour, public Engine::DI::Injectable<BoosterSpawner> {
public:
    BoosterSpawner();
    ~BoosterSpawner() override;

    static void Describe(Engine::TypeDescription<BoosterSpawner>& type);

    void Construct(std::shared_ptr<Booster::Factory> factory,
                   DangerZone::DangerZoneController* zoneController);

    // Places one pickup now (see the class comment). Throws InvalidOperationException without a factory
    // or a template.
    Booster* Spawn();
    // A random spot as described above.
    Engine::Vector3 GetRandomNavMeshPoint();

    // The pickups placed and not yet used, in spawning order (those destroyed otherwise left out).
    std::vector<Booster*> ActiveBoosters() const;

    const std::shared_ptr<Engine::ObjectTemplate>& BoosterPrefab() const { return boosterPrefab; }
    float SpawnInterval() const { return spawnInterval; }
    float MaxRadius() const { return maxRadius; }
    std::int32_t Count() const { return count; }

    // Editor values, for spawners built in code; they take effect from the spawner's start.
    void SetBoosterPrefab(std::shared_ptr<Engine::ObjectTemplate> value) { boosterPrefab = std::move(value); }
    void SetSpawnInterval(float value) { spawnInterval = value; }
    void SetMaxRadius(float value) { maxRadius = value; }
    void SetCount(std::int32_t value) { count = value; }

    // Throws InvalidOperationException for a negative or non-finite spawnInterval.
    void Start() override;
    void OnDestroy() override;

private:
    struct ActiveBooster {
        Engine::Ref<Booster> booster;
        Engine::EventSubscription subscription;
    };

    static Engine::Task<void> FillArena(Engine::Ref<BoosterSpawner> spawner, std::int32_t pickups,
                                        int milliseconds, Engine::CancellationToken token);
    static Engine::Task<void> SpawnAfter(Engine::Ref<BoosterSpawner> spawner, int milliseconds,
                                         Engine::CancellationToken token);

    void OnBoosterUsed(Booster& booster);
    void StartDelayedSpawn();
    int IntervalMilliseconds() const;

    std::shared_ptr<Engine::ObjectTemplate> boosterPrefab;
    float spawnInterval = 5.0f;
    float maxRadius = 50.0f;
    std::int32_t count = 0;
    std::shared_ptr<Booster::Factory> factory;
    Engine::Ref<DangerZone::DangerZoneController> zoneController;
    std::vector<ActiveBooster> activeBoosters;
    Engine::CancellationToken cts;
};

} // namespace Game::Gameplay::Boosters

ENGINE_TYPE_NAME(Game::Gameplay::Boosters::BoosterSpawner, "Game.Gameplay.Boosters.BoosterSpawner")
