#pragma once

#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

#include <cstdint>

namespace Kelmora::GameCamera {

// What every camera adapter tells about its engine camera. Derived interfaces extend it virtually, so an
// adapter implementing several of them is one IBaseCamera.
class IBaseCamera {
public:
    virtual ~IBaseCamera() = default;

    virtual float PixelWidth() const = 0;
    virtual float PixelHeight() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    virtual Engine::Vector3 Velocity() const = 0;
    // The layers the camera draws.
    virtual std::int32_t CullingMask() const = 0;
};

} // namespace Kelmora::GameCamera

ENGINE_TYPE_NAME(Kelmora::GameCamera::IBaseCamera, "Kelmora.GameCamera.IBaseCamera")
