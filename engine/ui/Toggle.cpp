/*
 * Routes a click through Press to SetIsOn, which raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UI {

void Toggle::Describe(TypeDescription<Toggle>& type) {
    type.Base<Selectable>().Field("isOn", &Toggle::isOn_).Field("onValueChanged", &Toggle::onValueChanged_);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    // Stored before the event, so a listener setting the same flag again returns early instead of
    // recursing.
    isOn_ = on;
    onValueChanged_.Invoke(isOn_);
}

bool Toggle::Press() {
    if (!IsInteractable())
        return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    Press();
}

} // namespace Engine::UI
