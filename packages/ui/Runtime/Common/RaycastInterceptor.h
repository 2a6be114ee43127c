#pragma once

// Kelmora::UI::Common::RaycastInterceptor: an invisible graphic that can be hit (a full-window blocker
// or a tap area in window templates). It draws nothing; on pointer down, up and click it raises
// OnPress, OnRelease and OnClick, each only while its raycastTarget is set. In asset files: "OnPress",
// "OnRelease", "OnClick" (persistent events: {"calls": [{"target": 5, "method": "Close"}]}) besides the
// graphic's fields.

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PersistentEvent.h"

namespace Kelmora::UI::Common {

class RaycastInterceptor final : public Engine::UI::Graphic,
                                 public Engine::UI::IPointerDownHandler,
                                 public Engine::UI::IPointerUpHandler,
                                 public Engine::UI::IPointerClickHandler {
public:
    RaycastInterceptor() = default;

    static void Describe(Engine::TypeDescription<RaycastInterceptor>& type);

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

    Engine::UI::PersistentEvent OnPress;
    Engine::UI::PersistentEvent OnRelease;
    Engine::UI::PersistentEvent OnClick;
};

} // namespace Kelmora::UI::Common

ENGINE_TYPE_NAME(Kelmora::UI::Common::RaycastInterceptor, "Kelmora.UI.Common.RaycastInterceptor")
