#include "engine/ui/Toggle.h"

#include "engine/assets/TypeDescription.h"

namespace Engine::UI {

void Toggle::Describe(TypeDescription<Toggle>& type) {
    type.Base<Selectable>().Field("isOn", &Toggle::isOn_).Field("onValueChanged", &Toggle::onValueChanged_);
}

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value)
        return;
    isOn_ = value;
    onValueChanged_.Invoke(value);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    if (IsInteractable())
        SetIsOn(!isOn_);
}

} // namespace Engine::UI
