#pragma once

// Kelmora::InputSystem::SceneTapping::InputListener: a tap-handling component. Each tap on its object
// raises OnTapEvent(its own object, the world hit point). In asset files:
// {"type": "Kelmora.InputSystem.SceneTapping.InputListener"} (no fields).

#include "engine/assets/Fwd.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/IInputTapHandler.h"

namespace Kelmora::InputSystem::SceneTapping {

class InputListener : public Engine::MonoBehaviour, public IInputTapHandler {
public:
    // (subject, point)
    using OnTapped = Engine::Event<Engine::GameObject*, Engine::Vector3>;

    static void Describe(Engine::TypeDescription<InputListener>& type);

    // The tap event; named apart from the OnTap method it is raised from.
    OnTapped OnTapEvent;

    void OnTap(const Engine::Vector3& tapPoint) override;
};

} // namespace Kelmora::InputSystem::SceneTapping

ENGINE_TYPE_NAME(Kelmora::InputSystem::SceneTapping::InputListener,
                 "Kelmora.InputSystem.SceneTapping.InputListener")
