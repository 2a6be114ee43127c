#pragma once

// Kelmora::Dravik::Elements::SafeAreaManager: a custom element that keeps its content inside the
// screen's safe area: on every geometry change it sets its margins from the safe rectangle, converted to
// panel units. Before the element is in a panel the conversion fails and the margins stay.

#include "engine/core/EventSubscription.h"
#include "engine/core/TypeName.h"
#include "engine/uidoc/VisualElement.h"

namespace Kelmora::Dravik::Elements {

class SafeAreaManager final : public Engine::UIElements::VisualElement {
public:
    SafeAreaManager();

private:
    void OnGeometryChanged();

    Engine::EventSubscription geometry;
};

} // namespace Kelmora::Dravik::Elements

ENGINE_TYPE_NAME(Kelmora::Dravik::Elements::SafeAreaManager, "Kelmora.Dravik.Elements.SafeAreaManager")
