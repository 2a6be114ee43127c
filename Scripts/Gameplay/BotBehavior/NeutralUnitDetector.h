#pragma once

#include "Scripts/DangerZone/DangerZoneController.h"

#include "engine/assets/Fwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

namespace Game::Gameplay {
class CrowdUnit;
}

namespace Game::Gameplay::BotBehavior {

// Picks the free unit a bot goes for. A unit is takeable by the bot (the CrowdLeaderBot on this object)
// when it has no crowd, is not big or weighs less than the bot's Level, and stands inside the zone.
// The bot keeps its previous target while that stays takeable; otherwise every unit of the scene
// (active objects) is looked at, so a new pick costs a walk over all units.
//
// No fields in asset files. The zone is injected; without one every unit counts as inside.
class NeutralUnitDetector : public Engine::MonoBehaviour, public Engine::DI::Injectable<NeutralUnitDetector> {
public:
    static void Describe(Engine::TypeDescription<NeutralUnitDetector>& type);

    void Construct(DangerZone::DangerZoneController* zone);

    // `previousTarget` when it is still takeable, else the takeable unit nearest to the bot (squared
    // distance, all three axes), else null. Null as well when this object has no CrowdLeaderBot.
    Engine::GameObject* GetNearestNeutralUnit(Engine::GameObject* previousTarget) const;

    DangerZone::DangerZoneController* Zone() const { return dangerZoneController.Get(); }

private:
    bool IsTakeable(const CrowdUnit& unit, int botLevel) const;

    Engine::Ref<DangerZone::DangerZoneController> dangerZoneController;
};

} // namespace Game::Gameplay::BotBehavior

ENGINE_TYPE_NAME(Game::Gameplay::BotBehavior::NeutralUnitDetector,
                 "Game.Gameplay.BotBehavior.NeutralUnitDetector")
