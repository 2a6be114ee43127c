#pragma once

// A world camera pose and field of view. In asset files: {"position": [0, 0, 0], "rotation": [0, 0, 0],
// "fieldOfView": 60}; rotation is Euler angles in degrees.

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

namespace Kelmora::GameCamera {

struct CameraValues {
    CameraValues() = default;
    CameraValues(const Engine::Vector3& position, const Engine::Vector3& rotation, float fieldOfView)
        : position(position), rotation(rotation), fieldOfView(fieldOfView) {}
    CameraValues(const Engine::Vector3& rotation, float fieldOfView) : rotation(rotation), fieldOfView(fieldOfView) {}

    // a + (b - a) * t with t clamped to [0, 1], component by component; angles are not wrapped.
    static CameraValues Lerp(const CameraValues& a, const CameraValues& b, float t);

    static void Describe(Engine::TypeDescription<CameraValues>& type);

    Engine::Vector3 position;
    Engine::Vector3 rotation;
    float fieldOfView = 0.0f;
};

} // namespace Kelmora::GameCamera

ENGINE_TYPE_NAME(Kelmora::GameCamera::CameraValues, "Kelmora.GameCamera.CameraValues")
