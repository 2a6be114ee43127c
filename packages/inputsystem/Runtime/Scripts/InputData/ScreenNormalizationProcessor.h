#pragma once

#include "engine/input/InputProcessor.h"

namespace Kelmora::InputSystem::InputData {

// The processor registered as "ScreenNormalization": a position or step in pixels as fractions of the
// screen's width and height, read from Engine::Screen when it processes (so a rotation changes later
// results).
class ScreenNormalizationProcessor final : public Engine::InputProcessor {
public:
    using Engine::InputProcessor::Process;
    Engine::Vector2 Process(Engine::Vector2 value) override;
};

} // namespace Kelmora::InputSystem::InputData
