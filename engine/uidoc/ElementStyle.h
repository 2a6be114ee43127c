#pragma once

#include "engine/uidoc/DisplayStyle.h"

namespace Engine::UIElements {

// The inline style of an element, reduced to what layout-free code reads and writes: display, flex
// grow and shrink, and the four margins in panel units.
struct ElementStyle {
    DisplayStyle display = DisplayStyle::Flex;
    float flexGrow = 0.0f;
    float flexShrink = 1.0f;
    float marginLeft = 0.0f;
    float marginTop = 0.0f;
    float marginRight = 0.0f;
    float marginBottom = 0.0f;
};

} // namespace Engine::UIElements
