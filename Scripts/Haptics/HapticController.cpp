#include "Scripts/Haptics/HapticController.h"

namespace Game::Haptics {

HapticController::HapticController(std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings)
    : gameplaySettings(std::move(gameplaySettings)) {}

void HapticController::PlayFeedback(FeedbackActionType type) {
    if (!gameplaySettings)
        return;
    // Without a cue for the action nothing vibrates; with one, playing it waits for the haptics package.
    (void)gameplaySettings->GetFeedback(type);
}

} // namespace Game::Haptics
