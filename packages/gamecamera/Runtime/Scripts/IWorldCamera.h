#pragma once

#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"
#include "packages/gamecamera/Runtime/Scripts/IBaseCamera.h"

namespace Kelmora::GameCamera {

// The world camera, driven by the virtual-camera rig.
class IWorldCamera : public virtual IBaseCamera {
public:
    virtual Engine::Vector3 Forward() const = 0;
    virtual Engine::Vector3 Up() const = 0;
};

} // namespace Kelmora::GameCamera

ENGINE_TYPE_NAME(Kelmora::GameCamera::IWorldCamera, "Kelmora.GameCamera.IWorldCamera")
