#pragma once

#include "engine/core/Math/Vector3.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/RaycastHitInfo.h"

namespace Kelmora::InputSystem::SceneTapping::Raycasters {

class ISceneRaycaster {
public:
    virtual ~ISceneRaycaster() = default;
    // The object hit at a screen point (pixels), if any.
    virtual bool Raycast(const Engine::Vector3& point, RaycastHitInfo& raycastHit) = 0;
};

} // namespace Kelmora::InputSystem::SceneTapping::Raycasters
