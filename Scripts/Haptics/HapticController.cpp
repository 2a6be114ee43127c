/*
 * Gates haptic cues behind the player's vibration setting, which is asked for anew at each request
 * rather than cached here, so no notice of a change is needed.
 */
#include "Scripts/Haptics/HapticController.h"

namespace Game::Haptics {

HapticController::HapticController(std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings,
                                   std::shared_ptr<Settings::ISettings> settings)
    : gameplaySettings(std::move(gameplaySettings)), settings(std::move(settings)) {}

void HapticController::PlayFeedback(FeedbackActionType type) {
    if (!settings || !settings->IsVibrationActive() || !gameplaySettings)
        return;
    if (std::shared_ptr<Kelmora::Haptics::HapticCue> cue = gameplaySettings->GetFeedback(type))
        cue->PlayFeedback(1.0f);
}

} // namespace Game::Haptics
