#pragma once

#include "engine/core/Math/Vector2.h"

namespace Engine::UIElements {

class Panel;

class RuntimePanelUtils {
public:
    // A screen position (pixels, origin at the top left) in the panel's units. A panel here always has
    // the screen's size, so the position comes back as it is. InvalidCastException when `panel` is
    // null (an element that is in no panel yet).
    static Vector2 ScreenToPanel(const Panel* panel, Vector2 screenPosition);
};

} // namespace Engine::UIElements
