#pragma once

#include "engine/assets/EnumNames.h"

namespace Engine::Sdk {

// The three modules of the frame-rate and memory monitor overlay.
enum class PerformanceModule { FrameRate = 0, Memory = 1, AdvancedInfo = 2 };

// How a module shows: Full (graph and texts), Text, Basic, Background (runs without showing), Off.
enum class ModuleState { Full = 0, Text = 1, Basic = 2, Background = 3, Off = 4 };

} // namespace Engine::Sdk

ENGINE_ENUM_NAMES(Engine::Sdk::ModuleState, {Engine::Sdk::ModuleState::Full, "Full"},
                  {Engine::Sdk::ModuleState::Text, "Text"}, {Engine::Sdk::ModuleState::Basic, "Basic"},
                  {Engine::Sdk::ModuleState::Background, "Background"}, {Engine::Sdk::ModuleState::Off, "Off"})
