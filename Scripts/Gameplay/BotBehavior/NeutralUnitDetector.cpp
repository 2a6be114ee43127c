/*
 * Searches the scene for the unit a bot should walk to next. The bot's level comes from the
 * CrowdLeaderBot on the same object, and both the old target and each candidate go through one
 * shared test, so keeping a target and picking a new one follow the same rules.
 */
#include "Scripts/Gameplay/BotBehavior/NeutralUnitDetector.h"

#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdUnit.h"

#include "engine/assets/TypeDescription.h"

#include <limits>

namespace Game::Gameplay::BotBehavior {

void NeutralUnitDetector::Describe(Engine::TypeDescription<NeutralUnitDetector>&) {}

void NeutralUnitDetector::Construct(DangerZone::DangerZoneController* zone) {
    dangerZoneController = zone;
}

Engine::GameObject* NeutralUnitDetector::GetNearestNeutralUnit(Engine::GameObject* previousTarget) const {
    const CrowdLeaderBot* bot = GetComponent<CrowdLeaderBot>();
    if (bot == nullptr)
        return nullptr;
    const int level = bot->Level();

    if (previousTarget != nullptr)
        if (const CrowdUnit* unit = previousTarget->GetComponent<CrowdUnit>();
            unit != nullptr && IsTakeable(*unit, level))
            return previousTarget;

    const Engine::Vector3 origin = transform().position();
    Engine::GameObject* best = nullptr;
    // Starting from the largest float lets the first takeable unit become the best so far; the
    // strict comparison below keeps the earlier unit on a tie.
    float bestDistance = std::numeric_limits<float>::max();
    for (CrowdUnit* unit : Engine::GameObject::FindObjectsOfType<CrowdUnit>()) {
        if (!IsTakeable(*unit, level))
            continue;
        const float distance = (unit->transform().position() - origin).SqrMagnitude();
        if (distance < bestDistance) {
            best = &unit->gameObject();
            bestDistance = distance;
        }
    }
    return best;
}

bool NeutralUnitDetector::IsTakeable(const CrowdUnit& unit, int botLevel) const {
    // A unit marked for destruction (an obstacle or the zone took it) is gone at the end of the frame.
    if (!unit.IsAlive() || !unit.gameObject().IsAlive())
        return false;
    if (unit.Leader() != nullptr)
        return false;
    // Weight matters for big units alone, and a tie is refused: a level 5 bot may take a big unit
    // of weight 4 but not one of weight 5.
    if (unit.IsBig() && unit.Weight() >= botLevel)
        return false;
    const DangerZone::DangerZoneController* zone = dangerZoneController.Get();
    return zone == nullptr || zone->IsInRadius(unit.transform());
}

} // namespace Game::Gameplay::BotBehavior
