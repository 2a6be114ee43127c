#pragma once

#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"
#include "packages/gamecamera/Runtime/Scripts/CameraValues.h"

namespace Kelmora::GameCamera {

// Moves the world camera through its live virtual camera. SetFieldOfView, SetPositionAndRotation,
// TransformDirection and ForceCameraPosition need one (InvalidOperationException before the rig has
// made one live); SetValues before that keeps the values for the activation.
class IWorldCameraController {
public:
    virtual ~IWorldCameraController() = default;

    virtual void SetEnabled(bool isEnabled) = 0;
    virtual void SetFieldOfView(float fieldOfView) = 0;
    // rotation: Euler angles in degrees.
    virtual void SetPositionAndRotation(const Engine::Vector3& position, const Engine::Vector3& rotation) = 0;
    virtual void SwitchFiltration(bool isEnabled) = 0;
    virtual void SetValues(const CameraValues& values) = 0;
    virtual Engine::Vector3 TransformDirection(const Engine::Vector3& direction) const = 0;
    virtual void ForceCameraPosition(const Engine::Vector3& position) = 0;
};

} // namespace Kelmora::GameCamera

ENGINE_TYPE_NAME(Kelmora::GameCamera::IWorldCameraController, "Kelmora.GameCamera.IWorldCameraController")
