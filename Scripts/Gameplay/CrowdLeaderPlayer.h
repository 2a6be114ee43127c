#pragma once

#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/PlayerMovement.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Gameplay/State/PlayerStats.h"
#include "Scripts/Gameplay/UnitSkinData.h"
#include "Scripts/Haptics/HapticController.h"

#include "engine/assets/Fwd.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"

#include <memory>
#include <vector>

namespace Game::Gameplay {

class GameStateController;

// The leader the player steers. At start it registers with the round state, puts on the skin chosen in
// the main menu (the skin template instantiated under the leader, replacing the template's own skin
// object; its unit meshes and kind become the crowd's), hands the skin's animator to the movement and
// resets the round's statistics. It keeps the statistics as the crowd changes, vibrates when the crowd
// gains or loses a unit, passes its crowd speed to the movement and stops the movement when demoted.
//
// Fields in asset files: those of CrowdLeader, "playerMovement" and "OnUnitAdd" (a list of SceneEventCall
// raised with every unit that joins, after the vibration and before the unit is counted; the unit-join
// sound hangs on it). Code handlers of OnUnitAdd() run before the calls wired in the asset.
class CrowdLeaderPlayer : public CrowdLeader {
public:
    static void Describe(Engine::TypeDescription<CrowdLeaderPlayer>& type);

    void Construct(std::shared_ptr<GameStateController> gameStateController,
                   std::shared_ptr<PlayerSkinSelection> playerSkinSelection,
                   std::shared_ptr<Haptics::HapticController> hapticController);

    const std::vector<UnitSkinData>& UnitSkins() const override { return unitSkins; }
    // A copy of the round's statistics.
    Gameplay::PlayerStats PlayerStats() const { return playerStats; }
    Engine::Event<CrowdUnit&>& OnUnitAdd() { return onUnitAdd; }
    PlayerMovement* Movement() const { return playerMovement.Get(); }
    void SetMovement(PlayerMovement* value) { playerMovement = value; }

    // Also counts a booster use (button and pickups alike).
    void SetSpeedMultiplier(float multiplier, float duration) override;
    // Also stops the movement.
    CrowdUnit* Demote() override;

protected:
    // The crowd leader's Construct, then this one's.
    void InjectMembers(Engine::DI::DiContainer& container, Engine::DI::ExtraArguments* arguments) override;
    void InitializeInternal() override;
    void OnUnitAdded(CrowdUnit& unit) override;
    void OnUnitRemoved(bool isCaptured) override;
    void UpdateLevel() override;
    void UpdateSpeed() override;

private:
    void PutOnSelectedSkin();
    void PlayFeedback(Haptics::FeedbackActionType type);

    Engine::Ref<PlayerMovement> playerMovement;
    std::shared_ptr<GameStateController> gameStateController;
    std::shared_ptr<PlayerSkinSelection> playerSkinSelection;
    std::shared_ptr<Haptics::HapticController> hapticController;
    Gameplay::PlayerStats playerStats;
    std::vector<UnitSkinData> unitSkins;
    Engine::Event<CrowdUnit&> onUnitAdd;
    std::vector<SceneEventCall> onUnitAddCalls;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::CrowdLeaderPlayer, "Game.Gameplay.CrowdLeaderPlayer")
