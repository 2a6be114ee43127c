/*
 * Reads a composite's parts as typed values from the pointer devices. The button read scans every
 * control of each entry with the part's index, while the other reads share FirstControl and look
 * at one control. Values pass through As, which checks their type, and then, except for integers,
 * through the entry's processors.
 */
#include "engine/input/InputBindingCompositeContext.h"

#include "engine/input/PointerDevices.h"

#include <string>

namespace Engine {

namespace {

// Matches the stored alternative exactly, without conversion: an int value asked for as a float
// throws.
template <class T>
T As(const InputControlValue& value, const InputControl& control, const char* kind) {
    if (const T* typed = std::get_if<T>(&value))
        return *typed;
    throw InvalidOperationException("Cannot read control '" + control.path() + "' as " + kind + ".");
}

} // namespace

// Entries with the right index but no controls are passed over, so a later entry with the same
// index can still answer. `found` is written only on success.
const InputControl* InputBindingCompositeContext::FirstControl(int part, const Part** found) const {
    for (const Part& entry : parts_)
        if (entry.index == part && !entry.controls.empty()) {
            *found = &entry;
            return &entry.controls.front();
        }
    return nullptr;
}

bool InputBindingCompositeContext::ReadValueAsButton(int part) const {
    for (const Part& entry : parts_) {
        if (entry.index != part)
            continue;
        for (const InputControl& control : entry.controls) {
            float value = As<float>(devices_.Read(control), control, "a button");
            for (const auto& processor : entry.processors)
                value = processor->Process(value);
            // Tested after the processors: a raw 1 scaled to 0.4 counts as released.
            if (value >= 0.5f)
                return true;
        }
    }
    return false;
}

int InputBindingCompositeContext::ReadInteger(int part) const {
    const Part* entry = nullptr;
    const InputControl* control = FirstControl(part, &entry);
    // No processors run here: InputProcessor handles only floats and Vector2.
    return control == nullptr ? 0 : As<int>(devices_.Read(*control), *control, "an integer");
}

float InputBindingCompositeContext::ReadFloat(int part) const {
    const Part* entry = nullptr;
    const InputControl* control = FirstControl(part, &entry);
    if (control == nullptr)
        return 0.0f;
    float value = As<float>(devices_.Read(*control), *control, "a float");
    for (const auto& processor : entry->processors)
        value = processor->Process(value);
    return value;
}

Vector2 InputBindingCompositeContext::ReadVector2(int part) const {
    const Part* entry = nullptr;
    const InputControl* control = FirstControl(part, &entry);
    if (control == nullptr)
        return {};
    Vector2 value = As<Vector2>(devices_.Read(*control), *control, "two floats");
    for (const auto& processor : entry->processors)
        value = processor->Process(value);
    return value;
}

} // namespace Engine
