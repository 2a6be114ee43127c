/*
 * Forwards a tap found by the scene tapping code to event subscribers, adding the component's own
 * object as the subject.
 */
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/InputListener.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::InputSystem::SceneTapping {

// Nothing is serialised, so the parameter is only marked as used.
void InputListener::Describe(Engine::TypeDescription<InputListener>& type) {
    (void)type;
}

void InputListener::OnTap(const Engine::Vector3& tapPoint) {
    OnTapEvent.Invoke(&gameObject(), tapPoint);
}

} // namespace Kelmora::InputSystem::SceneTapping
