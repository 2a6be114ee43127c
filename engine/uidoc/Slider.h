#pragma once

#include "engine/core/TypeName.h"
#include "engine/uidoc/BaseSlider.h"

namespace Engine::UIElements {

// A float slider (default range 0 to 10).
class Slider final : public BaseSlider<float> {};

} // namespace Engine::UIElements

ENGINE_TYPE_NAME(Engine::UIElements::Slider, "Engine.UIElements.Slider")
