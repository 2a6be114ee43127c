#pragma once

// Engine::UI::BaseRaycaster: a module that finds what a pointer hits. Raycasters are listed in the order
// they were enabled (a disable takes one out, the next enable appends it again); the event system asks
// the active ones in that order, each adding to or editing one shared hit list.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Engine::UI {

class BaseRaycaster : public MonoBehaviour {
public:
    // The camera the module sees through; null for a screen overlay.
    virtual Camera* eventCamera() const { return nullptr; }
    virtual int sortOrderPriority() const { return 0; }
    // Asked only when true: enabled and active by default.
    virtual bool IsActive() const { return isActiveAndEnabled(); }
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& hits) = 0;

    void OnEnable() override { RegisterRaycaster(); }
    void OnDisable() override { UnregisterRaycaster(); }

    // The enabled raycasters in the order they were enabled.
    static std::vector<BaseRaycaster*> Raycasters();

protected:
    BaseRaycaster() = default;
    // Appends this raycaster to the list (once).
    void RegisterRaycaster();
    void UnregisterRaycaster();
};

} // namespace Engine::UI
