#pragma once

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

// A component told when a pointer goes down on its object (or a child no nearer handler claims).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace Engine::UI
