/*
 * Names the actions that can ask for haptic feedback and pairs each with its registered text; a
 * new action needs an enumerator here and an entry in the name list below.
 */
#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/core/TypeName.h"

#include <cstdint>

namespace Game::Haptics {

// The moments the game gives haptic feedback for.
enum class FeedbackActionType : std::int32_t {
    PressButton = 0,
    UnitAdded = 1,
    UnitRemoved = 2,
};

} // namespace Game::Haptics

ENGINE_TYPE_NAME(Game::Haptics::FeedbackActionType, "Game.Haptics.FeedbackActionType")
ENGINE_ENUM_NAMES(Game::Haptics::FeedbackActionType,
                  {Game::Haptics::FeedbackActionType::PressButton, "PressButton"},
                  {Game::Haptics::FeedbackActionType::UnitAdded, "UnitAdded"},
                  {Game::Haptics::FeedbackActionType::UnitRemoved, "UnitRemoved"})
