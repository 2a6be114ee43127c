/*
 * Describes the asset fields, and derives position and rectangle from the Transform, size and
 * pivot.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Transform.h"

namespace Engine::UI {

void RectTransform::Describe(TypeDescription<RectTransform>& type) {
    type.Field("sizeDelta", &RectTransform::sizeDelta_).Field("pivot", &RectTransform::pivot_)
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_);
}

Vector2 RectTransform::anchoredPosition() const {
    return transform().localPosition().ToVector2();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector3 local = transform().localPosition();
    // Keeps the local z, so moving the pivot does not change its depth.
    transform().SetLocalPosition({position.x, position.y, local.z});
}

Rect RectTransform::rect() const {
    // Size (100, 100) with pivot (0.5, 0.5) gives (-50, -50, 100, 100).
    return {-pivot_.x * sizeDelta_.x, -pivot_.y * sizeDelta_.y, sizeDelta_.x, sizeDelta_.y};
}

} // namespace Engine::UI
