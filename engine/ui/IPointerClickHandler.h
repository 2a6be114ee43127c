#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

// A component told when a pointer goes down and up again on it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
