#pragma once

namespace Engine::UIElements {

// What a field's value-changed callback receives.
template <class T>
struct ChangeEvent {
    T previousValue;
    T newValue;
};

} // namespace Engine::UIElements
