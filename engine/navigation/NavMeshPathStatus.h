#pragma once

#include "engine/assets/EnumNames.h"

namespace Engine {

// PathComplete: the path ends at the target. PathPartial: the target is unreachable and the path ends at
// the reachable point nearest to it. PathInvalid: no path (no mesh, or an end off the mesh).
enum class NavMeshPathStatus {
    PathComplete = 0,
    PathPartial = 1,
    PathInvalid = 2,
};

const char* ToString(NavMeshPathStatus status);

} // namespace Engine

ENGINE_ENUM_NAMES(Engine::NavMeshPathStatus, {Engine::NavMeshPathStatus::PathComplete, "PathComplete"},
                  {Engine::NavMeshPathStatus::PathPartial, "PathPartial"},
                  {Engine::NavMeshPathStatus::PathInvalid, "PathInvalid"})
