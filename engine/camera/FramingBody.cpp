#include "engine/camera/FramingBody.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/Mathf.h"

#include <cmath>

namespace Engine {

void FramingBody::Describe(TypeDescription<FramingBody>& type) {
    type.Field("cameraDistance", &FramingBody::cameraDistance).Field("screenPosition", &FramingBody::screenPosition);
}

Vector3 FramingBody::CameraPosition(const Vector3& target, const Quaternion& rotation, float fieldOfView,
                                    float aspect) const {
    // The target in the camera's own axes (x right, y up, z forward) at the wanted viewport point.
    const float halfHeight = cameraDistance * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const Vector3 local((screenPosition.x * 2.0f - 1.0f) * halfHeight * aspect,
                        (screenPosition.y * 2.0f - 1.0f) * halfHeight, cameraDistance);
    return target - rotation * local;
}

} // namespace Engine
