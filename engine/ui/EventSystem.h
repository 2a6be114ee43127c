#pragma once

// Engine::UI::EventSystem: turns pointer input into presses on interface objects. Each Update it takes
// the frame's pointer events and scripted clicks from Engine::Input, in that order:
//   - a pointer going down raycasts its position (RaycastAll) and tells the nearest IPointerDownHandler
//     up from the topmost hit; the nearest IPointerClickHandler up from that hit is remembered;
//   - the pointer going up tells the remembered object's IPointerUpHandler and, when the topmost hit at
//     the up position leads to the same click handler, its IPointerClickHandler;
//   - a scripted click on a named (active) object is a pointer going down and up at the centre of the
//     object's rectangle, so whatever lies above it there, or a raycaster that removes hits, stops it.
// Handlers are components; disabled ones are passed over. Plain code can do the same with PointerDown,
// PointerUp and Click.
//
// RaycastAll asks every active raycaster, in the order they were enabled, to add to or edit one shared
// hit list, then orders it topmost first: higher canvas sorting order first, then greater depth; the
// order of equal hits is kept.

#include "engine/assets/Fwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine::UI {

class EventSystem final : public MonoBehaviour {
public:
    EventSystem() = default;

    static void Describe(TypeDescription<EventSystem>& type);

    // The first enabled event system; null when there is none.
    static EventSystem* current();

    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void PointerDown(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // A press at the centre of the named active object's rectangle; false (with a warning) when there
    // is no such object or it has no rectangle.
    bool Click(const std::string& objectName);

    // The screen point at the centre of the object's rectangle; none without a RectTransform.
    static std::optional<Vector2> ScreenCenterOf(const GameObject& object);

private:
    GameObject* TopmostHit(const PointerEventData& eventData) const;

    std::map<int, Ref<GameObject>> pressed;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::EventSystem, "Engine.UI.EventSystem")
