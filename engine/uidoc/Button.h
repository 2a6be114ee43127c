#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "engine/uidoc/TextElement.h"

namespace Engine::UIElements {

// A pressable text. `clicked` is raised by Click() (and so by a scripted input click naming the
// button) while the button is in a panel, displayed and enabled in its hierarchy. An exception from a
// handler is logged and skips the handlers after it.
class Button final : public TextElement {
public:
    Event<>& clicked() { return clicked_; }
    // Returns whether the button took the click.
    bool Click();
    bool TakesClicks() const;

private:
    Event<> clicked_;
};

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::Button, "Engine.UIElements.Button")
