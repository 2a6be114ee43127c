#pragma once

#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Haptics/FeedbackActionType.h"
#include "Scripts/Settings/ISettings.h"

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"

#include <memory>

namespace Game::Haptics {

// The game's haptic feedback, one instance for the application: while the player has vibration on, plays
// the cue the gameplay settings give a feedback action, at intensity 1. Without the switch on, or without
// a cue for the action, nothing vibrates. Virtual, so that tests can see which feedback was asked for.
class HapticController {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Gameplay::GameplaySettings>, std::shared_ptr<Settings::ISettings>>;

    HapticController(std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings,
                     std::shared_ptr<Settings::ISettings> settings);
    virtual ~HapticController() = default;

    virtual void PlayFeedback(FeedbackActionType type);

private:
    std::shared_ptr<Gameplay::GameplaySettings> gameplaySettings;
    std::shared_ptr<Settings::ISettings> settings;
};

} // namespace Game::Haptics

ENGINE_TYPE_NAME(Game::Haptics::HapticController, "Game.Haptics.HapticController")
