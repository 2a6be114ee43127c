/*
 * Keeps a numeric field's value between two bounds that may be given in either order. Each bound
 * setter stores the new bound first and then calls the base's Renormalize, while Normalize
 * supplies the clamping rule. Document attributes are parsed as T and passed to the same setters
 * that code uses.
 */
#pragma once

#include "engine/uidoc/AttributeValue.h"
#include "engine/uidoc/BaseField.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <type_traits>

namespace Engine::UIElements {

// A value between lowValue and highValue (either may be the larger), clamped on every set. The slider
// has a built-in handle element (named handleName) that code may decorate, e.g. with a value label
// carrying handleLabelClassName. Document attributes "low-value", "high-value", "value".
template <class T>
class BaseSlider : public BaseField<T> {
public:
    static constexpr std::string_view handleName = "slider-handle";
    static constexpr std::string_view handleLabelClassName = "slider__handle-label";

    BaseSlider() {
        auto handle = std::make_shared<VisualElement>();
        handle->SetName(std::string(handleName));
        // The raw pointer is taken before the move, which leaves the local shared_ptr empty.
        handle_ = handle.get();
        this->AddPart(std::move(handle));
    }

    T lowValue() const { return low_; }
    T highValue() const { return high_; }
    void SetLowValue(T low) {
        low_ = low;
        this->Renormalize();
    }
    void SetHighValue(T high) {
        high_ = high;
        this->Renormalize();
    }
    VisualElement& handle() { return *handle_; }

    bool SetAttribute(std::string_view name, std::string_view value) override {
        const std::optional<T> number = Parse(value);
        // Text that is not a number goes to the base class whatever the attribute's name, so this
        // class handles its three attributes only with numeric values.
        if (!number)
            return BaseField<T>::SetAttribute(name, value);
        if (name == "low-value")
            SetLowValue(*number);
        else if (name == "high-value")
            SetHighValue(*number);
        else if (name == "value")
            this->SetValueWithoutNotify(*number);
        else
            return BaseField<T>::SetAttribute(name, value);
        return true;
    }

protected:
    T Normalize(T value) const override {
        // NaN compares false with both bounds and would pass through std::clamp unchanged, so it
        // becomes the lower bound instead.
        if constexpr (std::is_floating_point_v<T>)
            if (std::isnan(value))
                return std::min(low_, high_);
        // std::clamp requires its low argument not to exceed its high one. With low_ 10 and high_
        // 0, a value of 12 is clamped to 0..10 and gives 10.
        return std::clamp(value, std::min(low_, high_), std::max(low_, high_));
    }

private:
    static std::optional<T> Parse(std::string_view text) {
        if constexpr (std::is_floating_point_v<T>)
            return AttributeValue::Float(text);
        else
            return AttributeValue::Int(text);
    }

    T low_ = 0;
    // Until a bound is set, Normalize works on 0..10, so 50 comes out as 10.
    T high_ = 10;
    VisualElement* handle_ = nullptr;
};

} // namespace Engine::UIElements
