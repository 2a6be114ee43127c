#pragma once

#include "engine/core/TypeName.h"

namespace Engine::UIElements {

// Whether an element takes part in the layout: Flex shows it, None hides it with its children.
enum class DisplayStyle { Flex = 0, None = 1 };

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::DisplayStyle, "Engine.UIElements.DisplayStyle")
