/*
 * Maps the round's tuning to its asset fields and answers the two questions that need more than a
 * getter: how fast a crowd of a given size moves, and which cue belongs to a feedback action. Both
 * answers are worked out from the current field values on each call and nothing is cached, so a
 * changed setting counts from the next call.
 */
#include "Scripts/Gameplay/GameplaySettings.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/Mathf.h"

namespace Game::Gameplay {

void GameplaySettings::Describe(Engine::TypeDescription<GameplaySettings>& type) {
    type.Field("gameplayScene", &GameplaySettings::gameplayScene)
        .Field("mainMenuScene", &GameplaySettings::mainMenuScene)
        .Field("maxUnitCount", &GameplaySettings::maxUnitCount)
        .Field("minSlowdownMultiplier", &GameplaySettings::minSlowdownMultiplier)
        .Field("slowdownCurve", &GameplaySettings::slowdownCurve)
        .Field("speedBoostMultiplier", &GameplaySettings::speedBoostMultiplier)
        .Field("speedBoostDuration", &GameplaySettings::speedBoostDuration)
        .Field("speedBoostCooldown", &GameplaySettings::speedBoostCooldown)
        .Field("bigUnitScaleFactor", &GameplaySettings::bigUnitScaleFactor)
        .Field("bigUnitWeight", &GameplaySettings::bigUnitWeight)
        .Field("teleportDistance", &GameplaySettings::teleportDistance)
        .Field("speedUpDistance", &GameplaySettings::speedUpDistance)
        .Field("speedUpMultiplier", &GameplaySettings::speedUpMultiplier)
        .Field("defaultOutlineMask", &GameplaySettings::defaultOutlineMask)
        .Field("dangerOutlineMask", &GameplaySettings::dangerOutlineMask)
        .Field("playerSkinData", &GameplaySettings::playerSkinData)
        .Field("feedbacks", &GameplaySettings::feedbacks)
        .Field("shouldPauseOnSettingsOpen", &GameplaySettings::shouldPauseOnSettingsOpen);
}

// With maxUnitCount 100, minSlowdownMultiplier 0.6 and a curve that gives 0.5 at its middle, 50
// units yield 1 + (0.6 - 1) * 0.5 = 0.8.
float GameplaySettings::GetSpeedMultiplier(int unitCount) const {
    // The casts keep the fraction: in integers 50 / 100 would be 0. Counts above maxUnitCount give
    // a progress above 1.
    const float progress = static_cast<float>(unitCount) / static_cast<float>(maxUnitCount);
    // Clamping keeps the result between 1 and minSlowdownMultiplier even where the curve
    // overshoots.
    const float weight = Engine::Mathf::Clamp01(slowdownCurve.Evaluate(progress));
    return 1.0f + (minSlowdownMultiplier - 1.0f) * weight;
}

std::shared_ptr<Kelmora::Haptics::HapticCue>
GameplaySettings::GetFeedback(Haptics::FeedbackActionType type) const {
    // List order decides between duplicates: a later entry of the same type is not reached.
    for (const HapticsFeedback& entry : feedbacks)
        if (entry.type == type)
            return entry.feedback;
    return nullptr;
}

} // namespace Game::Gameplay
