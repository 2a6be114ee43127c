#pragma once

#include "Scripts/Animations/ValueParameter.h"

namespace Game::Animations {

// A remembered int parameter.
using IntParameter = ValueParameter<int>;

} // namespace Game::Animations
