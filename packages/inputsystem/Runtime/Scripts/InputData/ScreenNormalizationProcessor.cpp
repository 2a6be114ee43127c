#include "packages/inputsystem/Runtime/Scripts/InputData/ScreenNormalizationProcessor.h"

#include "engine/camera/Screen.h"

namespace Kelmora::InputSystem::InputData {

Engine::Vector2 ScreenNormalizationProcessor::Process(Engine::Vector2 value) {
    return {value.x / static_cast<float>(Engine::Screen::width()),
            value.y / static_cast<float>(Engine::Screen::height())};
}

} // namespace Kelmora::InputSystem::InputData
