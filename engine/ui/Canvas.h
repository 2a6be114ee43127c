#pragma once

// Engine::UI::Canvas: the root of an interface tree. Nothing draws; the canvas marks where interface
// objects live so that code can find the root canvas (GetComponentInParent<Canvas>()) and switch a whole
// interface off with `enabled`. `renderMode` and `worldCamera` (the camera that renders a screen-space
// camera or world-space canvas) are kept for the code that converts points for it.
// In asset files: "renderMode" ("ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"; default
// "ScreenSpaceOverlay"), "worldCamera" (a camera in the same file, by local id) and "sortingOrder" (0;
// a canvas with a higher order is drawn, and hit, above one with a lower order).

#include "engine/assets/Fwd.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/RenderMode.h"

namespace Engine::UI {

class Canvas final : public Behaviour {
public:
    Canvas() = default;

    static void Describe(TypeDescription<Canvas>& type);

    // True when no canvas is above this one.
    bool isRootCanvas() const;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // Null when none is set or it was destroyed.
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Canvas, "Engine.UI.Canvas")
