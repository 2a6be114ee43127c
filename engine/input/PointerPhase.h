#pragma once

#include "engine/core/TypeName.h"

namespace Engine {

// What a pointer event reports: the pointer touched down, moved while down, or lifted; Hover is the
// mouse moving with no button held (the pointer is not down).
enum class PointerPhase { Down, Move, Up, Hover };

} // namespace Engine

ENGINE_TYPE_NAME(Engine::PointerPhase, "Engine.PointerPhase")
