/*
 * Funnels value changes through Clamp: Set serves the value setters, Reclamp the limit and
 * rounding setters. Both store the new value before raising the event, so a listener reading
 * value() sees it.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/TypeDescription.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void Slider::Describe(TypeDescription<Slider>& type) {
    type.Base<Selectable>()
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged_);
}

float Slider::Clamp(float value) const {
    // The limits may be given in reverse, while std::clamp requires low <= high.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float clamped = std::isnan(value) ? minValue_ : std::clamp(value, low, high);
    if (wholeNumbers_)
        clamped = std::round(clamped);
    return clamped;
}

float Slider::value() const {
    // Clamped on reading too, because loading a file can fill the field with a number outside the
    // limits.
    return Clamp(value_);
}

void Slider::Set(float value, bool notify) {
    const float before = this->value();
    value_ = Clamp(value);
    if (notify && value_ != before)
        onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float minValue) {
    if (minValue == minValue_)
        return;
    // Read under the old limits, before they change: with 0 to 10 and value 8, a new maximum of 5
    // gives 5, which differs from 8 and raises the event.
    const float before = value();
    minValue_ = minValue;
    Reclamp(before);
}

void Slider::SetMaxValue(float maxValue) {
    if (maxValue == maxValue_)
        return;
    const float before = value();
    maxValue_ = maxValue;
    Reclamp(before);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    if (wholeNumbers == wholeNumbers_)
        return;
    const float before = value();
    wholeNumbers_ = wholeNumbers;
    Reclamp(before);
}

void Slider::Reclamp(float before) {
    value_ = Clamp(value_);
    if (value_ != before)
        onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (minValue_ == maxValue_)
        return 0.0f;
    // Also works for reversed limits: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    const float t = std::isnan(normalized) ? 0.0f : std::clamp(normalized, 0.0f, 1.0f);
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

} // namespace Engine::UI
