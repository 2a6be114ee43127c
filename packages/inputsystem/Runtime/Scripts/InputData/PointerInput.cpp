#include "packages/inputsystem/Runtime/Scripts/InputData/PointerInput.h"

#include "engine/core/Format.h"

namespace Kelmora::InputSystem::InputData {

std::string PointerInput::ToString() const {
    return Engine::Format("PointerInput {{ pointerId = {0}, isContact = {1}, rawPosition = ({2}, {3}), "
                          "normalizedPosition = ({4}, {5}), normalizedDeltaPosition = ({6}, {7}) }}",
                          pointerId, isContact, rawPosition.x, rawPosition.y, normalizedPosition.x,
                          normalizedPosition.y, normalizedDeltaPosition.x, normalizedDeltaPosition.y);
}

} // namespace Kelmora::InputSystem::InputData
