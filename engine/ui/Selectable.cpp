/*
 * Combines the stored flag with the component's enabled and active state to decide whether a
 * control takes input.
 */
#include "engine/ui/Selectable.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UI {

void Selectable::Describe(TypeDescription<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable_);
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled();
}

} // namespace Engine::UI
