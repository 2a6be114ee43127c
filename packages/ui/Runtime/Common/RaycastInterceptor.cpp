/*
 * Forwards three pointer callbacks to three persistent events behind the same gate. raycastTarget
 * is read as each callback arrives, so clearing it between press and release suppresses OnRelease
 * and OnClick although OnPress was raised.
 */
#include "packages/ui/Runtime/Common/RaycastInterceptor.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::UI::Common {

void RaycastInterceptor::Describe(Engine::TypeDescription<RaycastInterceptor>& type) {
    // These strings are the keys in asset files and must stay in step with them.
    type.Base<Engine::UI::Graphic>()
        .Field("OnPress", &RaycastInterceptor::OnPress)
        .Field("OnRelease", &RaycastInterceptor::OnRelease)
        .Field("OnClick", &RaycastInterceptor::OnClick);
}

void RaycastInterceptor::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    (void)eventData;
    if (raycastTarget())
        OnPress.Invoke();
}

void RaycastInterceptor::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    (void)eventData;
    if (raycastTarget())
        OnRelease.Invoke();
}

void RaycastInterceptor::OnPointerClick(Engine::UI::PointerEventData& eventData) {
    (void)eventData;
    if (raycastTarget())
        OnClick.Invoke();
}

} // namespace Kelmora::UI::Common
