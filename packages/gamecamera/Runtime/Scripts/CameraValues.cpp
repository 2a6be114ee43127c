/*
 * Blends two camera poses and names their fields for asset files.
 */
#include "packages/gamecamera/Runtime/Scripts/CameraValues.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/Mathf.h"

namespace Kelmora::GameCamera {

CameraValues CameraValues::Lerp(const CameraValues& a, const CameraValues& b, float t) {
    // Clamped once here, hence the unclamped vector calls. Fields of view 60 and 40 at t = 0.25
    // give 55; rotations 350 and 10 at 0.5 give 180, the long way round.
    const float clamped = Engine::Mathf::Clamp01(t);
    return {Engine::Vector3::LerpUnclamped(a.position, b.position, clamped),
            Engine::Vector3::LerpUnclamped(a.rotation, b.rotation, clamped),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * clamped};
}

void CameraValues::Describe(Engine::TypeDescription<CameraValues>& type) {
    type.Field("position", &CameraValues::position)
        .Field("rotation", &CameraValues::rotation)
        .Field("fieldOfView", &CameraValues::fieldOfView);
}

} // namespace Kelmora::GameCamera
