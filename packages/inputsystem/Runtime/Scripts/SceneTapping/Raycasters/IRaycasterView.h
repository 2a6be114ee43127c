#pragma once

#include "engine/core/Math/Ray.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

#include <cstdint>

namespace Kelmora::InputSystem::SceneTapping::Raycasters {

// The camera a scene tap is cast through.
class IRaycasterView {
public:
    virtual ~IRaycasterView() = default;
    virtual Engine::Ray ScreenPointToRay(const Engine::Vector3& point) const = 0;
    // The layers the camera draws.
    virtual std::int32_t CullingMask() const = 0;
};

} // namespace Kelmora::InputSystem::SceneTapping::Raycasters

ENGINE_TYPE_NAME(Kelmora::InputSystem::SceneTapping::Raycasters::IRaycasterView,
                 "Kelmora.InputSystem.SceneTapping.Raycasters.IRaycasterView")
