#pragma once

// Engine::UI::Selectable: the base of interface controls that take input (buttons, sliders): the
// interactable flag. A control takes input while it is interactable, enabled and its object active.
// In asset files: "interactable".

#include "engine/assets/Fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeName.h"

namespace Engine::UI {

class Selectable : public Behaviour {
public:
    static void Describe(TypeDescription<Selectable>& type);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, enabled and active in the hierarchy.
    bool IsInteractable() const;

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Selectable, "Engine.UI.Selectable")
