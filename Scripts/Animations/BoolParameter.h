#pragma once

#include "Scripts/Animations/ValueParameter.h"

namespace Game::Animations {

// A remembered bool parameter.
using BoolParameter = ValueParameter<bool>;

} // namespace Game::Animations
