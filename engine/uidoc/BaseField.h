#pragma once

#include "engine/core/Event.h"
#include "engine/core/EventSubscription.h"
#include "engine/uidoc/ChangeEvent.h"
#include "engine/uidoc/VisualElement.h"

#include <functional>

namespace Engine::UIElements {

// An element holding a value of type T (toggles, sliders, enumeration fields): bindable property
// "value". SetValue raises the value-changed callbacks when the (normalised) value changes;
// SetValueWithoutNotify does not. A derived field normalises values (a slider clamps) in Normalize.
template <class T>
class BaseField : public VisualElement {
public:
    const T& value() const { return value_; }
    void SetValue(T value) { Set(std::move(value), true); }
    void SetValueWithoutNotify(T value) { Set(std::move(value), false); }

    [[nodiscard]] EventSubscription RegisterValueChangedCallback(std::function<void(const ChangeEvent<T>&)> callback) {
        return valueChanged_.Subscribe(std::move(callback));
    }

    std::optional<BindingValue> GetProperty(std::string_view path) const override {
        if (path == "value")
            return BindingValue(value_);
        return VisualElement::GetProperty(path);
    }
    bool SetProperty(std::string_view path, const BindingValue& value) override {
        if (path == "value" && std::holds_alternative<T>(value)) {
            SetValue(std::get<T>(value));
            return true;
        }
        return VisualElement::SetProperty(path, value);
    }
    bool SetPropertyWithoutNotify(std::string_view path, const BindingValue& value) override {
        if (path == "value" && std::holds_alternative<T>(value)) {
            SetValueWithoutNotify(std::get<T>(value));
            return true;
        }
        return VisualElement::SetPropertyWithoutNotify(path, value);
    }

protected:
    virtual T Normalize(T value) const { return value; }
    // After a limit changed: the value normalised again, without events.
    void Renormalize() { Set(value_, false); }

private:
    void Set(T value, bool notify) {
        T normalized = Normalize(std::move(value));
        if (normalized == value_)
            return;
        ChangeEvent<T> change{value_, normalized};
        value_ = std::move(normalized);
        NotifyPropertyChanged();
        if (notify)
            valueChanged_.Invoke(change);
    }

    T value_{};
    Event<const ChangeEvent<T>&> valueChanged_;
};

} // namespace Engine::UIElements
