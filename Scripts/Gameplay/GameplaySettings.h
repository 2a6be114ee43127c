#pragma once

#include "Scripts/Gameplay/HapticsFeedback.h"
#include "Scripts/Gameplay/PlayerSkinData.h"
#include "Scripts/Haptics/FeedbackActionType.h"

#include "packages/addressable-assets/Runtime/AssetReferenceScene.h"
#include "packages/haptics/Runtime/Scripts/HapticCue.h"

#include "engine/assets/Fwd.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Game::Gameplay {

// The round's tuning (settings asset, create menu "Game/Settings/GameplaySettings", default name
// "GameplaySettings"). JSON fields in declared order, grouped as the editor shows them:
//   "gameplayScene", "mainMenuScene";
//   crowd slowdown: "maxUnitCount", "minSlowdownMultiplier", "slowdownCurve";
//   speed booster: "speedBoostMultiplier", "speedBoostDuration", "speedBoostCooldown";
//   big units: "bigUnitScaleFactor", "bigUnitWeight";
//   crowd movement: "teleportDistance", "speedUpDistance", "speedUpMultiplier", "defaultOutlineMask",
//   "dangerOutlineMask", "playerSkinData", "feedbacks", "shouldPauseOnSettingsOpen".
//
// The round needs at least one player skin, a positive maxUnitCount and outline masks of one layer each.
class GameplaySettings : public Engine::ScriptableObject {
public:
    static constexpr std::int32_t DefaultBigUnitWeight = 5;
    static constexpr float DefaultBigUnitScaleFactor = 2.0f;
    static constexpr float DefaultTeleportDistance = 15.0f;
    static constexpr float DefaultSpeedUpDistance = 0.1f;
    static constexpr float DefaultSpeedUpMultiplier = 1.5f;

    GameplaySettings() = default;

    static void Describe(Engine::TypeDescription<GameplaySettings>& type);

    // The crowd's speed factor for a Level: the slowdown curve at unitCount / maxUnitCount, clamped to
    // [0, 1], blends linearly from 1 (weight 0) to minSlowdownMultiplier (weight 1). A maxUnitCount of 0
    // evaluates the curve at infinity, i.e. past its last key.
    float GetSpeedMultiplier(int unitCount) const;
    // The cue of the first `feedbacks` entry of that type; null when none matches.
    std::shared_ptr<Kelmora::Haptics::HapticCue> GetFeedback(Haptics::FeedbackActionType type) const;

    const Kelmora::AddressableAssets::AssetReferenceScene& GameplayScene() const { return gameplayScene; }
    const Kelmora::AddressableAssets::AssetReferenceScene& MainMenuScene() const { return mainMenuScene; }
    std::int32_t MaxUnitCount() const { return maxUnitCount; }
    void SetMaxUnitCount(std::int32_t value) { maxUnitCount = value; }
    float MinSlowdownMultiplier() const { return minSlowdownMultiplier; }
    void SetMinSlowdownMultiplier(float value) { minSlowdownMultiplier = value; }
    const Engine::AnimationCurve& SlowdownCurve() const { return slowdownCurve; }
    void SetSlowdownCurve(Engine::AnimationCurve value) { slowdownCurve = std::move(value); }
    float SpeedBoostMultiplier() const { return speedBoostMultiplier; }
    float SpeedBoostDuration() const { return speedBoostDuration; }
    float SpeedBoostCooldown() const { return speedBoostCooldown; }
    float BigUnitScaleFactor() const { return bigUnitScaleFactor; }
    void SetBigUnitScaleFactor(float value) { bigUnitScaleFactor = value; }
    std::int32_t BigUnitWeight() const { return bigUnitWeight; }
    void SetBigUnitWeight(std::int32_t value) { bigUnitWeight = value; }
    float TeleportDistance() const { return teleportDistance; }
    void SetTeleportDistance(float value) { teleportDistance = value; }
    float SpeedUpDistance() const { return speedUpDistance; }
    void SetSpeedUpDistance(float value) { speedUpDistance = value; }
    float SpeedUpMultiplier() const { return speedUpMultiplier; }
    void SetSpeedUpMultiplier(float value) { speedUpMultiplier = value; }
    Engine::LayerMask DefaultOutlineMask() const { return defaultOutlineMask; }
    Engine::LayerMask DangerOutlineMask() const { return dangerOutlineMask; }
    void SetOutlineMasks(Engine::LayerMask defaultMask, Engine::LayerMask dangerMask) {
        defaultOutlineMask = defaultMask;
        dangerOutlineMask = dangerMask;
    }
    const std::vector<PlayerSkinData>& PlayerSkins() const { return playerSkinData; }
    void SetPlayerSkins(std::vector<PlayerSkinData> value) { playerSkinData = std::move(value); }
    const std::vector<HapticsFeedback>& Feedbacks() const { return feedbacks; }
    void SetFeedbacks(std::vector<HapticsFeedback> value) { feedbacks = std::move(value); }
    bool ShouldPauseOnSettingsOpen() const { return shouldPauseOnSettingsOpen; }
    void SetShouldPauseOnSettingsOpen(bool value) { shouldPauseOnSettingsOpen = value; }

private:
    Kelmora::AddressableAssets::AssetReferenceScene gameplayScene;
    Kelmora::AddressableAssets::AssetReferenceScene mainMenuScene;

    std::int32_t maxUnitCount = 0;
    float minSlowdownMultiplier = 0.0f;
    Engine::AnimationCurve slowdownCurve;

    float speedBoostMultiplier = 1.5f;
    float speedBoostDuration = 5.0f;
    float speedBoostCooldown = 10.0f;

    float bigUnitScaleFactor = DefaultBigUnitScaleFactor;
    std::int32_t bigUnitWeight = DefaultBigUnitWeight;

    float teleportDistance = DefaultTeleportDistance;
    float speedUpDistance = DefaultSpeedUpDistance;
    float speedUpMultiplier = DefaultSpeedUpMultiplier;
    Engine::LayerMask defaultOutlineMask;
    Engine::LayerMask dangerOutlineMask;
    std::vector<PlayerSkinData> playerSkinData;
    std::vector<HapticsFeedback> feedbacks;
    bool shouldPauseOnSettingsOpen = false;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::GameplaySettings, "Game.Gameplay.GameplaySettings")
