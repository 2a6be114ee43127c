/*
 * Resolves an object to its crowd's leader, with membership taking precedence over a leader
 * component on the object itself.
 */
#include "Scripts/Gameplay/BotBehavior/CrowdMembership.h"

#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"

#include "engine/core/GameObject.h"

namespace Game::Gameplay::BotBehavior {

CrowdLeader* CrowdOf(const Engine::GameObject& object) {
    if (const CrowdUnit* unit = object.GetComponent<CrowdUnit>();
        unit != nullptr && unit->Leader() != nullptr)
        return unit->Leader();
    // Reached only without a crowd above it, so a former leader taken by another crowd resolves to
    // that crowd.
    CrowdLeader* leader = object.GetComponent<CrowdLeader>();
    return leader != nullptr && leader->enabled() ? leader : nullptr;
}

} // namespace Game::Gameplay::BotBehavior
