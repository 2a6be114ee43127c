/*
 * Describes the serialised fields of the follow camera and, on each update, places it relative to
 * its target.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/assets/TypeDescription.h"

namespace Engine {

void VirtualCamera::Describe(TypeDescription<VirtualCamera>& type) {
    type.Base<VirtualCameraBase>()
        .Field("lens", &VirtualCamera::lens)
        .Field("follow", &VirtualCamera::follow)
        .Field("body", &VirtualCamera::body);
}

void VirtualCamera::UpdateCameraState(float aspect, float) {
    const Transform* target = follow.Get();
    if (target == nullptr)
        return;
    Transform& pose = transform();
    // Only the position changes: the current rotation is an input to the framing and is kept.
    pose.SetPosition(body.CameraPosition(target->position(), pose.rotation(), lens.fieldOfView, aspect));
}

} // namespace Engine
