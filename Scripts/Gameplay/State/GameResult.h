#pragma once

#include "engine/assets/EnumNames.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>

namespace Game::Gameplay {

// How a round ended for the player; analytics reports it by name.
enum class GameResult : std::int32_t {
    WinByTimer = 0,
    WinByCapturingAll = 1,
    Exit = 2,
    Defeat = 3,
};

// The value's name ("WinByTimer", ...), or its number for a value without one.
inline std::string ToString(GameResult result) {
    switch (result) {
    case GameResult::WinByTimer:
        return "WinByTimer";
    case GameResult::WinByCapturingAll:
        return "WinByCapturingAll";
    case GameResult::Exit:
        return "Exit";
    case GameResult::Defeat:
        return "Defeat";
    }
    return std::to_string(static_cast<std::int32_t>(result));
}

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::GameResult, "Game.Gameplay.GameResult")
ENGINE_ENUM_NAMES(Game::Gameplay::GameResult, {Game::Gameplay::GameResult::WinByTimer, "WinByTimer"},
                  {Game::Gameplay::GameResult::WinByCapturingAll, "WinByCapturingAll"},
                  {Game::Gameplay::GameResult::Exit, "Exit"}, {Game::Gameplay::GameResult::Defeat, "Defeat"})
