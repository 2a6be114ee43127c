#pragma once

// Engine::UI::Toggle: an on/off control. `isOn` (default true); SetIsOn raises onValueChanged with the
// new flag only when it changes, SetIsOnWithoutNotify never; a click the event system delivers (or
// Press) flips it while the toggle takes input. In asset files: "interactable", "isOn" and
// "onValueChanged" ({"calls": [...]}: methods taking the bool, or nothing).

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
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    PersistentEventOf<bool>& onValueChanged() { return onValueChanged_; }

    // Flips the flag when the toggle takes input; returns whether it did.
    bool Press();
    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool isOn_ = true;
    PersistentEventOf<bool> onValueChanged_;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Toggle, "Engine.UI.Toggle")
