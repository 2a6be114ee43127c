/*
 * Combines four buttons into a direction no longer than 1.
 */
#include "engine/input/Vector2Composite.h"

#include "engine/core/Math/Vector2.h"

namespace Engine {

std::any Vector2Composite::ReadValue(const InputBindingCompositeContext& context) {
    auto axis = [&](int positive, int negative) {
        // Opposite buttons held together cancel to 0.
        return (context.ReadValueAsButton(positive) ? 1.0f : 0.0f) -
               (context.ReadValueAsButton(negative) ? 1.0f : 0.0f);
    };
    Vector2 value{axis(Right, Left), axis(Up, Down)};
    // Up with Right gives (1, 1), squared length 2, scaled to about (0.71, 0.71).
    if (value.SqrMagnitude() > 1.0f)
        value = value.Normalized();
    return value;
}

} // namespace Engine
