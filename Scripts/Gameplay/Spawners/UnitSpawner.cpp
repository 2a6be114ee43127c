/*
 * Makes units and watches the latest one. Update alternates between two states told apart by
 * delayRemain: at 0 it watches the unit, above 0 it counts down to the next Spawn. Capture is
 * noticed by polling the unit's leader, not through an event.
 */
#include "Scripts/Gameplay/Spawners/UnitSpawner.h"

#include "packages/common/Runtime/Extensions/LinqExtensions.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::Gameplay {

using Kelmora::Common::Extensions::LinqExtensions;

void UnitSpawner::Describe(Engine::TypeDescription<UnitSpawner>& type) {
    type.Field("unitPrefabs", &UnitSpawner::unitPrefabs)
        .Field("spawnDelay", &UnitSpawner::spawnDelay)
        .Field("isBig", &UnitSpawner::isBig)
        .Field("splineAnimate", &UnitSpawner::splineAnimate);
}

void UnitSpawner::Construct(std::shared_ptr<CrowdUnit::Factory> newFactory) {
    factory = std::move(newFactory);
}

void UnitSpawner::Start() {
    Spawn();
}

void UnitSpawner::Spawn() {
    if (!factory)
        throw Engine::InvalidOperationException("The unit spawner '" + gameObject().name() +
                                                "' was not injected with the unit factory.");
    std::shared_ptr<Engine::ObjectTemplate> prefab = LinqExtensions::TakeRandom(unitPrefabs);
    CrowdUnit* created = factory->Create(std::move(prefab));
    // Overwrites the handle to the previous unit, which from here on is no longer watched.
    unit = created;
    if (isBig)
        created->SetBig();

    if (Engine::Component* carrier = splineAnimate.Get()) {
        created->transform().SetParent(&carrier->transform(), false);
        created->PlayWalkAnimation();
    } else {
        created->transform().SetParent(&transform(), false);
    }
}

void UnitSpawner::Update() {
    // A delay of exactly 0 means one unit only. The test comes first, so setting the delay to 0
    // also halts a countdown already under way.
    if (spawnDelay == 0.0f)
        return;

    if (delayRemain > 0.0f) {
        delayRemain -= Engine::Time::deltaTime();
        if (delayRemain <= 0.0f) {
            // The overshoot is dropped: 0.01 seconds left minus a frame of 0.02 would give -0.01,
            // and 0 is stored instead. That puts Update back into the watching state for the new
            // unit.
            delayRemain = 0.0f;
            Spawn();
        }
        return;
    }

    CrowdUnit* last = unit.Get();
    // A unit that exists and has no leader is still free, so there is nothing to do. A destroyed
    // unit passes this test like a captured one.
    if (last != nullptr && last->Leader() == nullptr)
        return;
    // Counting begins with the next Update. With a delay of 7 and frames of 0.5 seconds, the new
    // unit appears 14 updates after this one.
    delayRemain = spawnDelay;
    if (last != nullptr)
        last->transform().SetParent(&transform(), true);
}

} // namespace Game::Gameplay
