#pragma once

#include "Scripts/Haptics/FeedbackActionType.h"

#include "packages/haptics/Runtime/Scripts/HapticCue.h"

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

#include <memory>

namespace Game::Gameplay {

// The haptic cue played for one feedback action. Fields "type" and "feedback".
struct HapticsFeedback {
    Haptics::FeedbackActionType type = Haptics::FeedbackActionType::PressButton;
    std::shared_ptr<Kelmora::Haptics::HapticCue> feedback;

    static void Describe(Engine::TypeDescription<HapticsFeedback>& type);
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::HapticsFeedback, "Game.Gameplay.HapticsFeedback")
