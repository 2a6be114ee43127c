#pragma once

#include "Scripts/Gameplay/Boosters/Booster.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

namespace Game::Gameplay::Boosters {

// The speed pickup: the crowd runs speedBoostMultiplier times as fast for speedBoostDuration seconds
// (the gameplay settings; 1.5 for 5 s by default).
class SpeedBooster : public Booster {
public:
    static void Describe(Engine::TypeDescription<SpeedBooster>& type);

    void Boost(CrowdLeader& leader) override;
};

} // namespace Game::Gameplay::Boosters

ENGINE_TYPE_NAME(Game::Gameplay::Boosters::SpeedBooster, "Game.Gameplay.Boosters.SpeedBooster")
