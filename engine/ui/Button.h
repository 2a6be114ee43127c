#pragma once

// Engine::UI::Button: raises onClick when pressed. Nothing reads a pointer here: a front end or a test
// presses it with Press(). Handlers added in the editor are not modelled; code subscribes to onClick.

#include "engine/assets/Fwd.h"
#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button final : public Selectable {
public:
    Button() = default;

    static void Describe(TypeDescription<Button>& type);

    Event<>& onClick() { return onClick_; }

    // A press: raises onClick when the button takes input (IsInteractable), else does nothing. Returns
    // whether it was raised.
    bool Press();

private:
    Event<> onClick_;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Button, "Engine.UI.Button")
