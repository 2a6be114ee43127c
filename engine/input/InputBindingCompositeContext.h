#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/Math/Vector2.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputProcessor.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

class PointerDevices;

// What a composite reads its parts through: each part by its index (the position of its name in the
// composite's part list), as a button, an integer or two floats, with the part binding's processors
// applied. A part with no control reads as released or zero; a part read as the wrong kind is an
// InvalidOperationException.
class InputBindingCompositeContext {
public:
    struct Part {
        int index = 0;
        std::vector<InputControl> controls;
        std::vector<std::shared_ptr<InputProcessor>> processors;
    };

    InputBindingCompositeContext(const PointerDevices& devices, const std::vector<Part>& parts)
        : devices_(devices), parts_(parts) {}

    // Pressed when any control of the part is pressed.
    bool ReadValueAsButton(int part) const;

    template <class T>
    T ReadValue(int part) const {
        if constexpr (std::is_same_v<T, int>)
            return ReadInteger(part);
        else if constexpr (std::is_same_v<T, float>)
            return ReadFloat(part);
        else
            return ReadVector2(part);
    }

    int ReadInteger(int part) const;
    float ReadFloat(int part) const;
    Vector2 ReadVector2(int part) const;

private:
    // The part's first control, or null when it has none.
    const InputControl* FirstControl(int part, const Part** found) const;

    const PointerDevices& devices_;
    const std::vector<Part>& parts_;
};

} // namespace Engine
