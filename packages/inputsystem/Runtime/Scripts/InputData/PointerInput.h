#pragma once

#include "engine/core/Math/Vector2.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <string>

namespace Kelmora::InputSystem::InputData {

// One pointer report: which pointer (the mouse is -1), whether it touches (or the mouse button is
// held), its position in screen pixels and its position and last step as fractions of the screen's
// width and height.
struct PointerInput {
    std::int32_t pointerId = 0;
    bool isContact = false;
    Engine::Vector2 rawPosition;
    Engine::Vector2 normalizedPosition;
    Engine::Vector2 normalizedDeltaPosition;

    bool operator==(const PointerInput&) const = default;
    std::string ToString() const;
};

} // namespace Kelmora::InputSystem::InputData

ENGINE_TYPE_NAME(Kelmora::InputSystem::InputData::PointerInput, "Kelmora.InputSystem.InputData.PointerInput")
