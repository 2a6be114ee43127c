#include "engine/ui/GraphicRaycaster.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

void GraphicRaycaster::Describe(TypeDescription<GraphicRaycaster>& type) {
    (void)type;
}

Canvas* GraphicRaycaster::OwnCanvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* canvas = OwnCanvas();
    if (canvas == nullptr || canvas->renderMode() == RenderMode::ScreenSpaceOverlay)
        return nullptr;
    return canvas->worldCamera();
}

const Canvas* GraphicRaycaster::ReachableCanvas(const Graphic& graphic) const {
    const Canvas* nearest = nullptr;
    for (const Transform* at = &graphic.transform(); at != nullptr; at = at->parent()) {
        const GameObject& object = at->gameObject();
        if (const auto* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->enabled())
                return nullptr;
            if (nearest == nullptr)
                nearest = canvas;
        }
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
            if (group->enabled() && !group->blocksRaycasts())
                return nullptr;
        if (&object == &gameObject())
            break;
    }
    return nearest;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& hits) {
    const Canvas* canvas = OwnCanvas();
    if (canvas == nullptr || !canvas->isActiveAndEnabled())
        return;
    const Camera* camera = eventCamera();
    const std::vector<Graphic*> graphics = GetComponentsInChildren<Graphic>();
    for (std::size_t index = 0; index < graphics.size(); ++index) {
        const Graphic& graphic = *graphics[index];
        if (!graphic.isActiveAndEnabled() || !graphic.raycastTarget())
            continue;
        const auto* rect = graphic.GetComponent<RectTransform>();
        if (rect == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rect, eventData.position, camera))
            continue;
        const Canvas* reachable = ReachableCanvas(graphic);
        if (reachable == nullptr)
            continue;
        RaycastResult hit;
        hit.gameObject = &graphic.gameObject();
        hit.module = this;
        hit.sortingOrder = reachable->sortingOrder();
        hit.depth = static_cast<int>(index);
        hits.push_back(hit);
    }
}

} // namespace Engine::UI
