#pragma once

// Engine::UI::GraphicRaycaster: the raycaster of one canvas (on the canvas's object). It hits the
// graphics below the canvas whose rectangle contains the pointer and whose raycastTarget is set,
// skipping a disabled canvas, inactive or disabled graphics, graphics under a disabled nested canvas
// and graphics under a canvas group that does not block raycasts. A hit carries the sorting order of the
// graphic's nearest canvas and the graphic's place in the hierarchy as its depth. A screen-space camera
// or world canvas sees the pointer through its worldCamera.

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/ui/BaseRaycaster.h"

namespace Engine::UI {

class Canvas;
class Graphic;

class GraphicRaycaster final : public BaseRaycaster {
public:
    GraphicRaycaster() = default;

    static void Describe(TypeDescription<GraphicRaycaster>& type);

    Camera* eventCamera() const override;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& hits) override;

private:
    Canvas* OwnCanvas() const;
    // The graphic's nearest canvas when nothing between it and this raycaster's canvas stops raycasts.
    const Canvas* ReachableCanvas(const Graphic& graphic) const;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::GraphicRaycaster, "Engine.UI.GraphicRaycaster")
