#pragma once

#include "engine/core/Math/Vector2.h"

namespace Engine::UI {

// One pointer's press as the event system hands it to raycasters and handlers: where it is, in screen
// pixels from the bottom-left, and which pointer it is (the mouse is -1).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
};

} // namespace Engine::UI
