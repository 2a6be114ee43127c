#pragma once

#include "engine/core/TypeName.h"
#include "engine/uidoc/BaseSlider.h"

namespace Engine::UIElements {

// A whole-number slider (default range 0 to 10).
class SliderInt final : public BaseSlider<int> {};

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::SliderInt, "Engine.UIElements.SliderInt")
