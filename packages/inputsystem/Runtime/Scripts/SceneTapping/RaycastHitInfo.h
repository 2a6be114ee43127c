#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"

namespace Kelmora::InputSystem::SceneTapping {

// What a scene tap hit: the object (null for none) and the world hit point.
struct RaycastHitInfo {
    Engine::Ref<Engine::GameObject> gameObject;
    Engine::Vector3 point;
};

} // namespace Kelmora::InputSystem::SceneTapping
