#include "engine/ui/Canvas.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::UI {

void Canvas::Describe(TypeDescription<Canvas>& type) {
    type.Field("renderMode", &Canvas::renderMode_).Field("worldCamera", &Canvas::worldCamera_)
        .Field("sortingOrder", &Canvas::sortingOrder_);
}

bool Canvas::isRootCanvas() const {
    for (const Transform* at = transform().parent(); at != nullptr; at = at->parent())
        if (at->gameObject().GetComponent<Canvas>() != nullptr)
            return false;
    return true;
}

} // namespace Engine::UI
