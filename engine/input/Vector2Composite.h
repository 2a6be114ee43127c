#pragma once

#include "engine/input/InputBindingComposite.h"

#include <string>
#include <vector>

namespace Engine {

// The built-in "2DVector" composite: four buttons "up", "down", "left", "right" give a Vector2 of
// (right - left, up - down), normalised when both axes are pressed.
class Vector2Composite final : public InputBindingComposite {
public:
    enum Part { Up, Down, Left, Right };
    static std::vector<std::string> PartNames() { return {"up", "down", "left", "right"}; }

    std::any ReadValue(const InputBindingCompositeContext& context) override;
};

} // namespace Engine
