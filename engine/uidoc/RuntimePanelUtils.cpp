/*
 * Maps screen positions to panel positions one to one; the panel pointer is only checked for null,
 * its size is not read.
 */
#include "engine/uidoc/RuntimePanelUtils.h"

#include "engine/core/Exceptions.h"
#include "engine/uidoc/Panel.h"

namespace Engine::UIElements {

Vector2 RuntimePanelUtils::ScreenToPanel(const Panel* panel, Vector2 screenPosition) {
    if (panel == nullptr)
        throw InvalidCastException("The element is not in a runtime panel.");
    return screenPosition;
}

} // namespace Engine::UIElements
