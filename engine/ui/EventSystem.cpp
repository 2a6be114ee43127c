#include "engine/ui/EventSystem.h"

#include "engine/assets/TypeDescription.h"
#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

namespace {

struct EventSystems {
    std::vector<Ref<EventSystem>> enabled;
    bool resetRegistered = false;
};

EventSystems& Systems() {
    static EventSystems systems;
    if (!systems.resetRegistered && EngineRuntime::Current() != nullptr) {
        systems.resetRegistered = true;
        EngineRuntime::AtShutdown([] { Systems() = EventSystems{}; });
    }
    return systems;
}

// The handler of type H on the object or the nearest parent, with the object it sits on.
template <class H>
H* FindHandler(GameObject* from, GameObject** on = nullptr) {
    for (Transform* at = from != nullptr ? &from->transform() : nullptr; at != nullptr; at = at->parent()) {
        GameObject& object = at->gameObject();
        for (const auto& component : object.components()) {
            auto* handler = dynamic_cast<H*>(component.get());
            if (handler == nullptr)
                continue;
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
                behaviour != nullptr && !behaviour->isActiveAndEnabled())
                continue;
            if (on != nullptr)
                *on = &object;
            return handler;
        }
    }
    return nullptr;
}

bool Topmost(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
}

} // namespace

void EventSystem::Describe(TypeDescription<EventSystem>& type) {
    (void)type;
}

EventSystem* EventSystem::current() {
    for (const Ref<EventSystem>& system : Systems().enabled)
        if (EventSystem* found = system.Get())
            return found;
    return nullptr;
}

void EventSystem::OnEnable() {
    Systems().enabled.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::vector<Ref<EventSystem>>& enabled = Systems().enabled;
    enabled.erase(std::remove_if(enabled.begin(), enabled.end(),
                                 [this](const Ref<EventSystem>& entry) { return entry == this || !entry; }),
                  enabled.end());
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::Raycasters())
        if (Ref<BaseRaycaster>(raycaster) && raycaster->IsActive())
            raycaster->Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(), Topmost);
}

GameObject* EventSystem::TopmostHit(const PointerEventData& eventData) const {
    std::vector<RaycastResult> hits;
    RaycastAll(eventData, hits);
    for (const RaycastResult& hit : hits)
        if (GameObject* object = hit.gameObject.Get())
            return object;
    return nullptr;
}

void EventSystem::Update() {
    for (const PointerEvent& event : Input::pointerEvents()) {
        if (event.phase == PointerPhase::Down)
            PointerDown(event.pointerId, event.position);
        else if (event.phase == PointerPhase::Up)
            PointerUp(event.pointerId, event.position);
    }
    for (const std::string& name : Input::clicks())
        Click(name);
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    PointerEventData eventData{pointerId, position};
    GameObject* hit = TopmostHit(eventData);
    if (auto* handler = FindHandler<IPointerDownHandler>(hit))
        handler->OnPointerDown(eventData);
    GameObject* clickable = nullptr;
    FindHandler<IPointerClickHandler>(hit, &clickable);
    pressed[pointerId] = clickable != nullptr ? clickable : hit;
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    PointerEventData eventData{pointerId, position};
    auto found = pressed.find(pointerId);
    if (found == pressed.end())
        return;
    GameObject* down = found->second.Get();
    pressed.erase(found);
    if (down == nullptr)
        return;
    if (auto* handler = FindHandler<IPointerUpHandler>(down))
        handler->OnPointerUp(eventData);
    GameObject* clickable = nullptr;
    IPointerClickHandler* click = FindHandler<IPointerClickHandler>(TopmostHit(eventData), &clickable);
    if (click != nullptr && clickable == down)
        click->OnPointerClick(eventData);
}

std::optional<Vector2> EventSystem::ScreenCenterOf(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr)
        return std::nullopt;
    const Vector2 center = rect->rect().Center();
    const Vector3 world = object.transform().TransformPoint(Vector3(center.x, center.y, 0.0f));
    const Canvas* root = nullptr;
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent())
        if (const auto* canvas = at->gameObject().GetComponent<Canvas>())
            root = canvas;
    if (root != nullptr && root->renderMode() != RenderMode::ScreenSpaceOverlay && root->worldCamera() != nullptr) {
        const Vector3 screen = root->worldCamera()->WorldToScreenPoint(world);
        return Vector2(screen.x, screen.y);
    }
    return Vector2(world.x, world.y);
}

bool EventSystem::Click(const std::string& objectName) {
    GameObject* object = GameObject::Find(objectName);
    std::optional<Vector2> center = object != nullptr ? ScreenCenterOf(*object) : std::nullopt;
    if (!center) {
        Debug::LogWarning("Click: no active interface object named '" + objectName + "'.");
        return false;
    }
    constexpr int ScriptedPointerId = -100;
    PointerDown(ScriptedPointerId, *center);
    PointerUp(ScriptedPointerId, *center);
    return true;
}

} // namespace Engine::UI
