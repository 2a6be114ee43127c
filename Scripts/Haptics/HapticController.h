#pragma once

#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Haptics/FeedbackActionType.h"

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <memory>

namespace Game::Haptics {

// The game's haptic feedback, one instance for the application: vibrates for a feedback action with
// the cue the gameplay settings give it.
//
// So far only the call the round makes: the vibration switch of the player's settings and the playing
// of the cue come with the game's haptics (the haptics package cannot play a cue yet), so PlayFeedback
// only looks the cue up. Virtual, so that tests can see which feedback was asked for.
class HapticController {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Gameplay::GameplaySettings>>;

    explicit HapticController(std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings);
    virtual ~HapticController() = default;

    virtual void PlayFeedback(FeedbackActionType type);

private:
    std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings;
};

} // namespace Game::Haptics

ENGINE_TYPE_NAME(Game::Haptics::HapticController, "Game.Haptics.HapticController")
