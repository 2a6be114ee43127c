#pragma once

// Engine::UI::Slider: a value between minValue and maxValue.
//
// `value` is always clamped to [minValue, maxValue] (and rounded to a whole number when wholeNumbers is
// set); setting it raises onValueChanged with the new value only when the clamped value changed.
// Changing the limits or wholeNumbers re-clamps the value the same way (and raises the event when the
// value moves). `normalizedValue` is the value's place between the limits in [0, 1], 0 when the limits
// are equal. A NaN value counts as minValue.
//
// In asset files: "interactable", "minValue", "maxValue", "wholeNumbers", "value" (clamped when read
// back) and "onValueChanged" ({"calls": [...]}: methods taking the new value, or nothing).

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/ui/PersistentEventOf.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Slider final : public Selectable {
public:
    Slider() = default;

    static void Describe(TypeDescription<Slider>& type);

    float minValue() const { return minValue_; }
    void SetMinValue(float minValue);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool wholeNumbers);

    float value() const;
    void SetValue(float value);
    // Sets the value without raising onValueChanged.
    void SetValueWithoutNotify(float value);

    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    PersistentEventOf<float>& onValueChanged() { return onValueChanged_; }

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    // After a limit changed: clamps the stored value again and reports it when it moved from `before`.
    void Reclamp(float before);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    PersistentEventOf<float> onValueChanged_;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Slider, "Engine.UI.Slider")
