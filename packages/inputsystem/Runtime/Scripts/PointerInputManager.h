#pragma once

// Kelmora::InputSystem::PointerInputManager: turns every performed or cancelled callback of the
// controls map's Pointer/Touch action into Pressed (isContact set) or Released, with the callback's
// event time in seconds. A report caused by a mouse control carries pointer id -1 whatever the device
// gives; moving the mouse with no button held therefore reports Released with id -1 each time.

#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/input/InputAction.h"
#include "packages/inputsystem/Runtime/Scripts/InputData/PointerInput.h"

#include <memory>

namespace Kelmora::InputSystem {

class ControlsMap;

class PointerInputManager : public Engine::DI::IInitializable, public Engine::IDisposable {
public:
    static constexpr int leftMouseInputId = -1;
    // Read by nothing.
    static constexpr int rightMouseInputId = -2;

    using Interfaces = Engine::DI::Interfaces<>;
    using Inject = Engine::DI::Inject<std::shared_ptr<ControlsMap>>;
    explicit PointerInputManager(std::shared_ptr<ControlsMap> input);
    ~PointerInputManager() override;

    Engine::Event<InputData::PointerInput, double> Pressed;
    Engine::Event<InputData::PointerInput, double> Released;

    void Initialize() override;
    void Enable();
    void Disable();
    void Dispose() override;
    void SyncBindingMask();
    void OnValidate() { SyncBindingMask(); }

private:
    void OnTouch(const Engine::InputAction::CallbackContext& context);

    std::shared_ptr<ControlsMap> input;
    Engine::EventSubscription performed;
    Engine::EventSubscription canceled;
};

} // namespace Kelmora::InputSystem

ENGINE_TYPE_NAME(Kelmora::InputSystem::PointerInputManager, "Kelmora.InputSystem.PointerInputManager")
