/*
 * Turns a trigger contact into a boost: OnTriggerEnter filters by tag, finds the crowd leader
 * behind the collider, hands it to the subclass's Boost and then tells the subscribers through
 * onUsed.
 */
#include "Scripts/Gameplay/Boosters/Booster.h"

#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"

#include "engine/assets/TypeDescription.h"

#include <string>

namespace Game::Gameplay::Boosters {

namespace {

const std::string UnitTag = "Unit";

} // namespace

Booster::~Booster() = default;

void Booster::Describe(Engine::TypeDescription<Booster>&) {}

void Booster::Construct(std::shared_ptr<GameplaySettings> settings) {
    gameplaySettings = std::move(settings);
}

void Booster::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag(UnitTag))
        return;

    CrowdLeader* leader = nullptr;
    if (CrowdUnit* unit = other.GetComponent<CrowdUnit>())
        leader = unit->Leader();
    // A demoted leader carries both components; as a member it boosts its new crowd, above.
    if (leader == nullptr)
        leader = other.GetComponent<CrowdLeader>();
    if (leader == nullptr)
        return;

    // Boost runs before the event, so if it throws, the pickup is not reported as used and its
    // spawner does not replace it.
    Boost(*leader);
    onUsed.Invoke(*this);
}

} // namespace Game::Gameplay::Boosters
