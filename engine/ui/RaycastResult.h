#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine::UI {

class BaseRaycaster;

// One hit of a raycaster: the object hit, the raycaster that found it, the sorting order of the canvas
// it lies on and its depth there (later in the hierarchy is drawn above).
struct RaycastResult {
    Ref<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    int sortingOrder = 0;
    int depth = 0;
};

} // namespace Engine::UI
