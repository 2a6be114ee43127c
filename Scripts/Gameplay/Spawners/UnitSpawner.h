#pragma once

#include "Scripts/Gameplay/CrowdUnit.h"

#include "engine/assets/Fwd.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <utility>
#include <vector>

namespace Game::Gameplay {

// Keeps one free unit at its place: spawns one at start (a template drawn from `unitPrefabs` with the
// shared seeded pick) and, unless `spawnDelay` is 0, a new one `spawnDelay` seconds of game time after the
// last one was captured or destroyed. Only the last unit made is watched. A unit is put under the path
// carrier's transform when there is one (it travels with the carrier, playing its walk animation),
// otherwise under the spawner, with the template's local placement; a captured unit is moved back under
// the spawner, keeping its world position, so that it leaves the carrier.
//
// Fields in asset files: "unitPrefabs", "spawnDelay" (seconds, default 7), "isBig" and "splineAnimate"
// (optional: any component on the object that moves along the path).
class UnitSpawner : public Engine::MonoBehaviour, public Engine::DI::Injectable<UnitSpawner> {
public:
    static constexpr float DefaultSpawnDelay = 7.0f;

    static void Describe(Engine::TypeDescription<UnitSpawner>& type);

    void Construct(std::shared_ptr<CrowdUnit::Factory> factory);

    void SetUnitPrefabs(std::vector<std::shared_ptr<Engine::ObjectTemplate>> prefabs) {
        unitPrefabs = std::move(prefabs);
    }
    float SpawnDelay() const { return spawnDelay; }
    void SetSpawnDelay(float seconds) { spawnDelay = seconds; }
    bool IsBig() const { return isBig; }
    void SetIsBig(bool value) { isBig = value; }
    void SetSplineAnimate(Engine::Component* carrier) { splineAnimate = carrier; }

    // The unit made last; null once it is destroyed.
    CrowdUnit* Unit() const { return unit.Get(); }
    // Seconds left until the next spawn; 0 while the last unit is still free.
    float DelayRemain() const { return delayRemain; }

    // Throws ArgumentOutOfRangeException for no unit templates, InvalidOperationException when not
    // injected.
    void Spawn();

    void Start() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> unitPrefabs;
    float spawnDelay = DefaultSpawnDelay;
    bool isBig = false;
    Engine::Ref<Engine::Component> splineAnimate;
    Engine::Ref<CrowdUnit> unit;
    float delayRemain = 0.0f;
    std::shared_ptr<CrowdUnit::Factory> factory;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::UnitSpawner, "Game.Gameplay.UnitSpawner")
