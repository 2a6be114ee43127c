#include "engine/uidoc/Button.h"

#include "engine/core/Debug.h"

#include <exception>

namespace Engine::UIElements {

bool Button::TakesClicks() const {
    return panel() != nullptr && displayedInHierarchy() && enabledInHierarchy();
}

bool Button::Click() {
    if (!TakesClicks())
        return false;
    // A failing handler ends that handler only, as the platform's event dispatch does: it is logged and
    // the click still counts as taken.
    try {
        clicked_.Invoke();
    } catch (const std::exception& failure) {
        Debug::LogException(failure);
    }
    return true;
}

} // namespace Engine::UIElements
