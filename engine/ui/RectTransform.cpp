#include "engine/ui/RectTransform.h"

#include "engine/assets/TypeDescription.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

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
    transform().SetLocalPosition({position.x, position.y, local.z});
}

Rect RectTransform::rect() const {
    Vector2 size = sizeDelta_;
    if (const auto* canvas = GetComponent<Canvas>();
        canvas != nullptr && canvas->renderMode() != RenderMode::WorldSpace && canvas->isRootCanvas())
        size = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

} // namespace Engine::UI
