#pragma once

// Engine::UI::Toggle: an on/off switch. Setting isOn to a new value raises onValueChanged with it;
// SetIsOnWithoutNotify sets it silently. A click the event system delivers (a pointer down and up on it,
// or a scripted click on its object) flips it while the toggle takes input (IsInteractable).
//
// In asset files: "interactable", "isOn" and "onValueChanged" ({"calls": [...]}: methods taking the new
// value, or nothing).

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PersistentEventOf.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;

    static void Describe(TypeDescription<Toggle>& type);

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn_ = value; }

    PersistentEventOf<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool isOn_ = true;
    PersistentEventOf<bool> onValueChanged_;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Toggle, "Engine.UI.Toggle")
