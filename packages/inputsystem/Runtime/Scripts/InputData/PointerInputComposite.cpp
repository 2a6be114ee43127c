#include "packages/inputsystem/Runtime/Scripts/InputData/PointerInputComposite.h"

#include "packages/inputsystem/Runtime/Scripts/InputData/PointerInput.h"

namespace Kelmora::InputSystem::InputData {

std::any PointerInputComposite::ReadValue(const Engine::InputBindingCompositeContext& context) {
    PointerInput input;
    input.isContact = context.ReadValueAsButton(isContact);
    input.pointerId = context.ReadValue<int>(pointerId);
    input.rawPosition = context.ReadValue<Engine::Vector2>(rawPosition);
    input.normalizedPosition = context.ReadValue<Engine::Vector2>(normalizedPosition);
    input.normalizedDeltaPosition = context.ReadValue<Engine::Vector2>(normalizedDeltaPosition);
    return input;
}

} // namespace Kelmora::InputSystem::InputData
