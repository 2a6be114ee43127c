#pragma once

// Engine::UI::Button: raises onClick when pressed: by a click the event system delivers (a pointer
// down and up on it, or a scripted click on its object) or by Press(). onClick runs the file's
// persistent calls ("onClick": {"calls": [{"target": 12, "method": "Close"}]}) and then the listeners
// code subscribed.

#include "engine/assets/Fwd.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button final : public Selectable, public IPointerClickHandler {
public:
    Button() = default;

    static void Describe(TypeDescription<Button>& type);

    PersistentEvent& onClick() { return onClick_; }

    // A press: raises onClick when the button takes input (IsInteractable), else does nothing. Returns
    // whether it was raised.
    bool Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    PersistentEvent onClick_;
};

} // namespace Engine::UI

ENGINE_TYPE_NAME(Engine::UI::Button, "Engine.UI.Button")
