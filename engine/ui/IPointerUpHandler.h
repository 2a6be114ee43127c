#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

// A component told when a pointer that went down on it goes up again (wherever it is then).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
