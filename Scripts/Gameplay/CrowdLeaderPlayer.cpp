/*
 * Extends the crowd leader for the player: start-up registers with the round state, dresses the
 * leader and begins fresh statistics, and later changes arrive through the base class's virtual
 * steps. UpdateLevel and UpdateSpeed run the base step first, then copy its result into the
 * statistics or the movement. The round state, skin selection, haptics and movement are each
 * optional here; a missing one skips just the work that needs it.
 */
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"

#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/State/GameStateController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/di/Construction.h"

#include <algorithm>

namespace Game::Gameplay {

void CrowdLeaderPlayer::Describe(Engine::TypeDescription<CrowdLeaderPlayer>& type) {
    type.Base<CrowdLeader>()
        .Field("playerMovement", &CrowdLeaderPlayer::playerMovement)
        .Field("OnUnitAdd", &CrowdLeaderPlayer::onUnitAddCalls);
}

void CrowdLeaderPlayer::InjectMembers(Engine::DI::DiContainer& container,
                                      Engine::DI::ExtraArguments* arguments) {
    CrowdLeader::InjectMembers(container, arguments);
    Engine::DI::Construction<CrowdLeaderPlayer>::CallMethod(*this, container, arguments);
}

void CrowdLeaderPlayer::Construct(std::shared_ptr<GameStateController> newGameStateController,
                                  std::shared_ptr<PlayerSkinSelection> newPlayerSkinSelection,
                                  std::shared_ptr<Haptics::HapticController> newHapticController) {
    gameStateController = std::move(newGameStateController);
    playerSkinSelection = std::move(newPlayerSkinSelection);
    hapticController = std::move(newHapticController);
}

void CrowdLeaderPlayer::InitializeInternal() {
    if (gameStateController)
        gameStateController->AddLeader(*this);

    PutOnSelectedSkin();

    // A leader without members has Level 1, so both level figures start there rather than at 0.
    playerStats = Gameplay::PlayerStats{};
    playerStats.startTime = static_cast<float>(Engine::Time::time());
    playerStats.maxLevel = 1;
    playerStats.currentLevel = 1;
}

void CrowdLeaderPlayer::PutOnSelectedSkin() {
    if (!playerSkinSelection)
        return;
    const PlayerSkinData& selected = playerSkinSelection->SelectedSkin();
    // Checked before the old skin is touched, so a failure here leaves the template's own skin in
    // place.
    if (!selected.skin)
        throw Engine::InvalidOperationException(
            "The player leader '" + gameObject().name() +
            "' cannot put on the selected skin: it has no skin template.");

    if (Engine::GameObject* old = skin.Get()) {
        // Destroyed only at the end of the frame: hidden now, so that the lookups of this start (the
        // zone's renderer, a demoted leader's unit renderer) find the new skin.
        old->SetActive(false);
        Engine::Object::Destroy(old);
    }
    Engine::GameObject* worn = Engine::Instantiate(selected.skin, &transform());
    skin = worn;
    // Joining units take their meshes from this list through UnitSkins(), so it must be filled
    // before the first one joins.
    unitSkins = selected.unitSkins;
    type = selected.type;

    if (PlayerMovement* movement = playerMovement.Get())
        movement->SetAnimator(worn != nullptr ? worn->GetComponentInChildren<Engine::Animator>() : nullptr);
}

void CrowdLeaderPlayer::SetSpeedMultiplier(float multiplier, float duration) {
    CrowdLeader::SetSpeedMultiplier(multiplier, duration);
    // Counts each call, even one whose duration starts no wait, because the base applies the
    // factor then too.
    ++playerStats.boosterUseCount;
}

void CrowdLeaderPlayer::UpdateSpeed() {
    CrowdLeader::UpdateSpeed();
    if (PlayerMovement* movement = playerMovement.Get())
        movement->SetSpeed(currentSpeed);
}

void CrowdLeaderPlayer::UpdateLevel() {
    CrowdLeader::UpdateLevel();
    // The peak does not fall when the crowd shrinks: Levels 5, 9 and 6 in turn leave maxLevel at 9
    // and currentLevel at 6.
    playerStats.maxLevel = std::max(playerStats.maxLevel, level);
    playerStats.currentLevel = level;
}

CrowdUnit* CrowdLeaderPlayer::Demote() {
    CrowdUnit* unit = CrowdLeader::Demote();
    if (PlayerMovement* movement = playerMovement.Get())
        movement->SetEnabled(false);
    return unit;
}

void CrowdLeaderPlayer::OnUnitAdded(CrowdUnit& unit) {
    PlayFeedback(Haptics::FeedbackActionType::UnitAdded);
    onUnitAdd.Invoke(unit);
    SceneEventCall::InvokeAll(onUnitAddCalls, unit);
    // The leader test comes first because a demoted leader carries both components and must count
    // once, as a captured leader, whatever its neutral mark says. StartMovement clears that mark,
    // so a neutral unit on which it has already run lands in enemiesUnitCount.
    if (unit.GetComponent<CrowdLeader>() != nullptr)
        ++playerStats.captureLeader;
    else if (unit.IsNeutral())
        ++playerStats.neutralUnitCount;
    else
        ++playerStats.enemiesUnitCount;
}

void CrowdLeaderPlayer::OnUnitRemoved(bool isCaptured) {
    PlayFeedback(Haptics::FeedbackActionType::UnitRemoved);
    if (isCaptured)
        ++playerStats.captureByEnemyCount;
    else
        ++playerStats.captureByObstacleCount;
}

void CrowdLeaderPlayer::PlayFeedback(Haptics::FeedbackActionType feedback) {
    if (hapticController)
        hapticController->PlayFeedback(feedback);
}

} // namespace Game::Gameplay
