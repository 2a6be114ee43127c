#pragma once

#include "Scripts/Animations/ValueParameter.h"

namespace Game::Animations {

// A remembered float parameter.
using FloatParameter = ValueParameter<float>;

} // namespace Game::Animations
