#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

namespace Engine {

// An axis-aligned box in a NavMeshSurface's local space, as the surface lists walkable ground and
// obstacles in asset files: {"center": [x, y, z], "size": [x, y, z]}.
struct NavMeshBox {
    static void Describe(TypeDescription<NavMeshBox>& type);

    Vector3 center;
    Vector3 size = Vector3::One();
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::NavMeshBox, "Engine.NavMeshBox")
