#include "engine/ui/Button.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UI {

void Button::Describe(TypeDescription<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick_);
}

bool Button::Press() {
    if (!IsInteractable())
        return false;
    onClick_.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    Press();
}

} // namespace Engine::UI
