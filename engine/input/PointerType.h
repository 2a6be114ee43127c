#pragma once

#include "engine/core/TypeName.h"

namespace Engine {

// The device behind a pointer. The mouse is one pointer; each finger on a touch screen is another.
enum class PointerType { Touch, Mouse };

} // namespace Engine

ENGINE_TYPE_NAME(Engine::PointerType, "Engine.PointerType")
