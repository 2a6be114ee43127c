#include "engine/ui/Button.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UI {

void Button::Describe(TypeDescription<Button>& type) {
    type.Base<Selectable>();
}

bool Button::Press() {
    if (!IsInteractable())
        return false;
    onClick_.Invoke();
    return true;
}

} // namespace Engine::UI
