#pragma once

// Engine::UI::RectTransform: the rectangle of an interface object, next to the object's Transform
// (which still holds its position, rotation and scale). Nothing lays out: there are no anchors to
// stretch; `anchoredPosition` is the pivot's position relative to the parent's pivot, i.e. the x and y
// of the Transform's local position.
//
// The rectangle, in the object's local space, has the size `sizeDelta` with the pivot at the origin:
// rect() = (-pivot.x * width, -pivot.y * height, width, height). Its plane is the Transform's local
// z = 0 plane. `anchorMin` and `anchorMax` (fractions of the parent's rectangle, default (0.5, 0.5)) are
// kept for the code that reads them; nothing stretches by them. In asset files: "sizeDelta" ([100, 100]),
// "pivot" ([0.5, 0.5]), "anchorMin", "anchorMax".

#include "engine/assets/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math/Rect.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/TypeName.h"

namespace Engine::UI {

class RectTransform final : public Component {
public:
    RectTransform() = default;

    static void Describe(TypeDescription<RectTransform>& type);

    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    Rect rect() const;

private:
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::RectTransform, "Engine.UI.RectTransform")
