/*
 * Supplies the speed variant of the pickup, passing two gameplay settings to the leader that the
 * base class's OnTriggerEnter found.
 */
#include "Scripts/Gameplay/Boosters/SpeedBooster.h"

#include "Scripts/Gameplay/CrowdLeader.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

namespace Game::Gameplay::Boosters {

void SpeedBooster::Describe(Engine::TypeDescription<SpeedBooster>& type) {
    type.Base<Booster>();
}

void SpeedBooster::Boost(CrowdLeader& leader) {
    if (!gameplaySettings)
        throw Engine::InvalidOperationException("The speed booster '" + gameObject().name() +
                                                "' has no gameplay settings: it was not injected.");
    // Both values are read at the moment of contact, not cached in the pickup, so it uses whatever
    // the shared settings hold then.
    leader.SetSpeedMultiplier(gameplaySettings->SpeedBoostMultiplier(),
                              gameplaySettings->SpeedBoostDuration());
}

} // namespace Game::Gameplay::Boosters
