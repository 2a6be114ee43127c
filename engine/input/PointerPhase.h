#pragma once

#include "engine/core/TypeName.h"

namespace Engine {

// What a pointer event reports: the pointer touched down, moved while down, or lifted.
enum class PointerPhase { Down, Move, Up };

} // namespace Engine

ENGINE_TYPE_NAME(Engine::PointerPhase, "Engine.PointerPhase")
