/*
 * Turns a sphere query into a list of crowd objects, from which the two searches then pick by
 * comparing crowd levels with the bot's and keeping the nearest. The list is the state they share:
 * GetDetectedEnemies refills it, and the searches only read it, using current positions and levels
 * rather than those at detection time. Only the weaker search takes the zone into account.
 */
#include "Scripts/Gameplay/BotBehavior/EnemyDetector.h"

#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"

#include "engine/assets/TypeDescription.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"

#include <limits>
#include <span>

namespace Game::Gameplay::BotBehavior {

namespace {

// Room for a few crowds before the list first grows.
constexpr std::size_t InitialListCapacity = 128;

// The crowd an object stands for: a member's leader, else an enabled leader on the object; null for
// anything else (a free unit, a demoted leader that has not been taken, a disabled leader).
CrowdLeader* EnabledLeaderOn(const Engine::GameObject& object) {
    CrowdLeader* leader = object.GetComponent<CrowdLeader>();
    return leader != nullptr && leader->enabled() ? leader : nullptr;
}

CrowdLeader* CrowdOfMember(const Engine::GameObject& object) {
    const CrowdUnit* unit = object.GetComponent<CrowdUnit>();
    return unit != nullptr ? unit->Leader() : nullptr;
}

} // namespace

// The list is created once and held by shared pointer, so a holder outside the component keeps a
// valid list even after the detector is gone.
EnemyDetector::EnemyDetector() : enemies(std::make_shared<std::vector<Engine::Ref<Engine::GameObject>>>()) {
    enemies->reserve(InitialListCapacity);
}

EnemyDetector::~EnemyDetector() = default;

void EnemyDetector::Describe(Engine::TypeDescription<EnemyDetector>& type) {
    type.Field("detectionRadius", &EnemyDetector::detectionRadius)
        .Field("layerMask", &EnemyDetector::layerMask)
        .Field("leaderBot", &EnemyDetector::leaderBot);
}

void EnemyDetector::Construct(DangerZone::DangerZoneController* zone) {
    dangerZoneController = zone;
}

const std::vector<Engine::Ref<Engine::GameObject>>& EnemyDetector::GetDetectedEnemies() {
    const int count = Engine::Physics::OverlapSphereNonAlloc(
        transform().position(), detectionRadius, std::span<Engine::Collider*>(bufferColliders),
        layerMask.Value(), Engine::QueryTriggerInteraction::Collide);

    // Clearing keeps both the vector object and its capacity. Replacing the object instead would
    // cut off the holders that share it.
    enemies->clear();
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& object = bufferColliders[static_cast<std::size_t>(i)]->gameObject();
        // Entries come from colliders, so an object with several colliders in range can be listed
        // more than once. The searches tolerate this, as a repeat at equal distance never replaces
        // the best.
        if (CrowdOfMember(object) != nullptr || EnabledLeaderOn(object) != nullptr)
            enemies->emplace_back(&object);
    }
    bufferColliders.fill(nullptr);
    return *enemies;
}

Engine::GameObject* EnemyDetector::GetWeakerEnemy() const {
    const CrowdLeaderBot* bot = leaderBot.Get();
    if (bot == nullptr)
        return nullptr;
    const int level = bot->Level();
    const Engine::Vector3 origin = transform().position();
    Engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Engine::Ref<Engine::GameObject>& entry : *enemies) {
        Engine::GameObject* object = entry.Get();
        // The list may be older than this call, so an entry whose reference no longer yields an
        // object is skipped.
        if (object == nullptr)
            continue;
        const CrowdLeader* crowd = CrowdOfMember(*object);
        const CrowdLeader* leader = EnabledLeaderOn(*object);
        // An object qualifies through the crowd it belongs to or through its own enabled leader.
        // The comparison is strict: for a bot of Level 5, Level 4 counts as weaker and Level 5
        // does not.
        const bool weaker =
            (crowd != nullptr && crowd->Level() < level) || (leader != nullptr && leader->Level() < level);
        if (!weaker || !IsInsideZone(*object))
            continue;
        // Squared distances order objects just as real ones do and save the square root: offsets
        // of 3 and 4 compare as 9 and 16.
        const float distance = (object->transform().position() - origin).SqrMagnitude();
        if (distance < bestDistance) {
            best = object;
            bestDistance = distance;
        }
    }
    return best;
}

Engine::GameObject* EnemyDetector::GetStrongerEnemy() const {
    const CrowdLeaderBot* bot = leaderBot.Get();
    if (bot == nullptr)
        return nullptr;
    const int level = bot->Level();
    const Engine::Vector3 origin = transform().position();
    Engine::GameObject* best = nullptr;
    const CrowdLeader* bestLeader = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Engine::Ref<Engine::GameObject>& entry : *enemies) {
        Engine::GameObject* object = entry.Get();
        if (object == nullptr)
            continue;
        const CrowdLeader* candidate = nullptr;
        const CrowdLeader* crowd = CrowdOfMember(*object);
        // With the bot at Level 5, suppose a member of a Level 8 crowd is best at squared distance
        // 9. Another member of that crowd at 4 is passed over, but a member of a Level 7 crowd at
        // 4 takes its place. bestLeader then names the Level 7 crowd, so members of the first one
        // are considered again. The result thus depends on list order.
        if (crowd != nullptr && crowd != bestLeader && crowd->Level() > level)
            candidate = crowd;
        else if (const CrowdLeader* leader = EnabledLeaderOn(*object);
                 leader != nullptr && leader->Level() > level)
            candidate = leader;
        if (candidate == nullptr)
            continue;
        const float distance = (object->transform().position() - origin).SqrMagnitude();
        if (distance < bestDistance) {
            best = object;
            // Must change together with best, since the test above uses it to recognise the crowd
            // of the current choice.
            bestLeader = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

bool EnemyDetector::IsInsideZone(const Engine::GameObject& object) const {
    const DangerZone::DangerZoneController* zone = dangerZoneController.Get();
    return zone == nullptr || zone->IsInRadius(object.transform());
}

} // namespace Game::Gameplay::BotBehavior
