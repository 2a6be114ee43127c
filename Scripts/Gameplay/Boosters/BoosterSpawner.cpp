/*
 * Keeps the arena stocked with pickups through delayed tasks. Start launches FillArena, which
 * awaits SpawnAfter once per pickup; a used pickup reaches OnBoosterUsed through its subscription,
 * and that launches one more SpawnAfter. Both routes end in Spawn, which stores the pickup and its
 * subscription together in activeBoosters. The tasks are static and carry a Ref and a cancellation
 * token instead of a bare pointer, because the spawner can be destroyed while they wait.
 */
#include "Scripts/Gameplay/Boosters/BoosterSpawner.h"

#include "Scripts/DangerZone/DangerZoneController.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoopTiming.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/tasks/DelayType.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace Game::Gameplay::Boosters {

namespace {

} // namespace

BoosterSpawner::BoosterSpawner() = default;
BoosterSpawner::~BoosterSpawner() = default;

void BoosterSpawner::Describe(Engine::TypeDescription<BoosterSpawner>& type) {
    type.Field("boosterPrefab", &BoosterSpawner::boosterPrefab)
        .Field("spawnInterval", &BoosterSpawner::spawnInterval)
        .Field("maxRadius", &BoosterSpawner::maxRadius)
        .Field("count", &BoosterSpawner::count);
}

void BoosterSpawner::Construct(std::shared_ptr<Booster::Factory> newFactory,
                               DangerZone::DangerZoneController* newZoneController) {
    factory = std::move(newFactory);
    zoneController = newZoneController;
}

void BoosterSpawner::Start() {
    // The finiteness test is needed beside the sign test: NaN < 0 is false, so NaN would pass the
    // second test alone.
    if (!std::isfinite(spawnInterval) || spawnInterval < 0.0f)
        throw Engine::InvalidOperationException("The booster spawner '" + gameObject().name() +
                                                "' needs a spawn interval of zero or more seconds, got " +
                                                std::to_string(spawnInterval) + ".");
    // Stored before the first task starts, and kept because StartDelayedSpawn passes the same
    // token to each replacement's wait.
    cts = GetCancellationTokenOnDestroy();
    // The count and interval are copied into the task here, so later calls to SetCount or
    // SetSpawnInterval do not alter the initial fill. Replacements read the interval afresh.
    FillArena(Engine::Ref<BoosterSpawner>(this), count, IntervalMilliseconds(), cts).Forget();
}

void BoosterSpawner::OnDestroy() {
    // Pending waits end with the destroy token; only the subscriptions are left to drop.
    activeBoosters.clear();
}

int BoosterSpawner::IntervalMilliseconds() const {
    const double milliseconds = static_cast<double>(spawnInterval) * 1000.0;
    // 5 s becomes 5000. An interval of 3,000,000 s would be 3,000,000,000 ms, above INT_MAX, and
    // is held at 2,147,483,647, since converting an out-of-range double to int is undefined.
    return static_cast<int>(std::clamp(milliseconds, 0.0, static_cast<double>(INT_MAX)));
}

Engine::Task<void> BoosterSpawner::FillArena(Engine::Ref<BoosterSpawner> spawner, std::int32_t pickups,
                                             int milliseconds, Engine::CancellationToken token) {
    // Each wait starts only after the previous pickup is placed: 3 pickups at 5 s appear at about
    // 5, 10 and 15 s. A count of zero or less places nothing.
    for (std::int32_t i = 0; i < pickups; ++i)
        co_await SpawnAfter(spawner, milliseconds, token);
}

Engine::Task<void> BoosterSpawner::SpawnAfter(Engine::Ref<BoosterSpawner> spawner, int milliseconds,
                                              Engine::CancellationToken token) {
    co_await Engine::Delay(milliseconds, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update,
                           token);
    if (token.IsCancellationRequested())
        co_return;
    // The spawner is looked up again after the suspension, as it may have gone in the meantime.
    if (BoosterSpawner* alive = spawner.Get())
        alive->Spawn();
}

void BoosterSpawner::StartDelayedSpawn() {
    SpawnAfter(Engine::Ref<BoosterSpawner>(this), IntervalMilliseconds(), cts).Forget();
}

Booster* BoosterSpawner::Spawn() {
    if (!factory)
        throw Engine::InvalidOperationException("The booster spawner '" + gameObject().name() +
                                                "' has no booster factory: it was not injected.");
    if (!boosterPrefab)
        throw Engine::InvalidOperationException("The booster spawner '" + gameObject().name() +
                                                "' has no booster template.");

    const Engine::Vector3 position = GetRandomNavMeshPoint();
    Booster* booster = factory->Create(boosterPrefab);
    Engine::Transform& placed = booster->transform();
    // The position is set after parenting, so the sampled point has the last word on where the
    // pickup stands, whatever the change of parent did to it.
    placed.SetParent(&transform(), true);
    placed.SetPosition(position);

    ActiveBooster entry;
    entry.booster = booster;
    // The callback captures a plain this, which holds because the subscription lives in
    // activeBoosters and is dropped with the spawner at the latest.
    entry.subscription = booster->OnUsed().Subscribe([this](Booster& used) { OnBoosterUsed(used); });
    activeBoosters.push_back(std::move(entry));
    return booster;
}

Engine::Vector3 BoosterSpawner::GetRandomNavMeshPoint() {
    float radius = maxRadius;
    // With maxRadius 50 and a zone shrunk to 30, the radius is 30. Without a zone, maxRadius
    // stands alone.
    if (const DangerZone::DangerZoneController* zone = zoneController.Get())
        radius = std::min(radius, zone->CurrentRadius());
    // Written as a negated comparison so that NaN ends up as 0 too, along with negative radii. The
    // probe is then the world origin.
    if (!(radius > 0.0f))
        radius = 0.0f;

    const Engine::Vector3 probe = Engine::Random::insideUnitSphere() * radius;
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(probe, hit, radius, Engine::NavMesh::AllAreas))
        return hit.position();
    return transform().position();
}

std::vector<Booster*> BoosterSpawner::ActiveBoosters() const {
    std::vector<Booster*> boosters;
    for (const ActiveBooster& entry : activeBoosters)
        if (Booster* booster = entry.booster.Get())
            boosters.push_back(booster);
    return boosters;
}

void BoosterSpawner::OnBoosterUsed(Booster& booster) {
    // Matches by object identity; a pickup no longer listed has already been handled.
    const auto used =
        std::find_if(activeBoosters.begin(), activeBoosters.end(),
                     [&booster](const ActiveBooster& entry) { return entry.booster.Get() == &booster; });
    if (used == activeBoosters.end())
        return;
    // Dropping the entry unsubscribes, so a second contact in the same physics step brings no second
    // replacement.
    activeBoosters.erase(used);
    Engine::Object::Destroy(&booster.gameObject());
    // The wait runs from the moment of use: a pickup taken at 12 s with a 5 s interval is replaced
    // at about 17 s.
    StartDelayedSpawn();
}

} // namespace Game::Gameplay::Boosters
