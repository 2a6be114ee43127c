/*
 * Mirrors a slider into a label: enabling shows the current value and subscribes to changes, and
 * disabling ends the subscription.
 */
#include "packages/haptics/Runtime/Scripts/TextSlider.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Format.h"

namespace Kelmora::Haptics {

void TextSlider::Describe(Engine::TypeDescription<TextSlider>& type) {
    type.Field("slider", &TextSlider::slider).Field("text", &TextSlider::text);
}

void TextSlider::Reset() {
    slider = GetComponent<Engine::UI::Slider>();
}

void TextSlider::OnEnable() {
    Engine::UI::Slider* target = slider.Get();
    if (target == nullptr)
        return;
    // Shown once by hand because the subscription reports only later changes. A slider assigned
    // after this point is not followed until the next OnEnable.
    Show(target->value());
    valueChanged = target->onValueChanged().Subscribe([this](float value) { Show(value); });
}

void TextSlider::OnDisable() {
    valueChanged.Dispose();
}

void TextSlider::Show(float value) {
    if (Engine::UI::TextLabel* label = text.Get())
        label->SetText(Engine::FormatValue(value, "F1"));
}

} // namespace Kelmora::Haptics
