/*
 * Turns callbacks of one touch action into press and release events. Initialize subscribes and
 * then enables the controls map; from there each callback runs through OnTouch, which picks the
 * event from the value's contact flag. Dispose ends this for good by dropping the map, after which
 * Enable, Disable and SyncBindingMask do nothing.
 */
#include "packages/inputsystem/Runtime/Scripts/PointerInputManager.h"

#include "packages/inputsystem/Runtime/Scripts/ControlsMap.h"

namespace Kelmora::InputSystem {

PointerInputManager::PointerInputManager(std::shared_ptr<ControlsMap> input) : input(std::move(input)) {}

PointerInputManager::~PointerInputManager() {
    Dispose();
}

// Must run before Dispose, since input is used unchecked here. Both callbacks share OnTouch
// because the value, not the phase, decides between press and release.
void PointerInputManager::Initialize() {
    Engine::InputAction& touch = input->Pointer().Touch();
    performed = touch.performed.Subscribe([this](const auto& context) { OnTouch(context); });
    canceled = touch.canceled.Subscribe([this](const auto& context) { OnTouch(context); });
    SyncBindingMask();
    Enable();
}

void PointerInputManager::Enable() {
    if (input)
        input->Enable();
}

void PointerInputManager::Disable() {
    if (input)
        input->Disable();
}

void PointerInputManager::Dispose() {
    Disable();
    // The lambdas capture this, so the subscriptions must not outlive the object; the destructor
    // calls Dispose for that reason. The map is released last because Disable still needs it.
    performed.Dispose();
    canceled.Dispose();
    input.reset();
}

void PointerInputManager::SyncBindingMask() {
    // An empty optional clears the mask, so bindings of every group apply.
    if (input && input->asset() != nullptr)
        input->SetBindingMask(std::nullopt);
}

void PointerInputManager::OnTouch(const Engine::InputAction::CallbackContext& context) {
    InputData::PointerInput value = context.ReadValue<InputData::PointerInput>();
    if (context.control().device == Engine::InputDeviceKind::Mouse)
        value.pointerId = leftMouseInputId;
    // A mouse press with isContact set goes to Pressed with id -1; a touch with id 3 and isContact
    // clear goes to Released with id 3 unchanged.
    Engine::Event<InputData::PointerInput, double>& report = value.isContact ? Pressed : Released;
    if (report.HandlerCount() > 0)
        report.Invoke(value, context.time());
}

} // namespace Kelmora::InputSystem
