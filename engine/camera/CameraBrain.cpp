/*
 * Chooses one virtual camera and makes the engine camera follow it. The choice is held in a Ref
 * between updates, and both ManualUpdate and ForceCameraPosition pass it to CopyState, the one
 * place that writes to the engine camera. The update events come last, so their listeners see the
 * new pose and lens.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/assets/TypeDescription.h"
#include "engine/camera/Camera.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

namespace Engine {

CameraBrain::CameraBrain() {
    updateSystem_ =
        PlayerLoop::AddSystem(PlayerLoopTiming::PostLateUpdate, PlayerLoopOrder, [this] { FrameUpdate(); });
}

CameraBrain::~CameraBrain() = default;

void CameraBrain::Describe(TypeDescription<CameraBrain>&) {}

Event<CameraBrain*>& CameraBrain::CameraUpdatedEvent() {
    // Built on first use, so code that subscribes during static initialisation still finds a
    // constructed event.
    static Event<CameraBrain*> event;
    return event;
}

Camera* CameraBrain::OutputCamera() const {
    return GetComponent<Camera>();
}

void CameraBrain::FrameUpdate() {
    if (isActiveAndEnabled())
        ManualUpdate();
}

VirtualCameraBase* CameraBrain::Pick() {
    VirtualCameraBase* best = nullptr;
    // With priorities 10, 20, 20 and stamps 3, 1, 2 the third camera wins: the stamp counts only
    // between equal priorities.
    for (VirtualCameraBase* camera : VirtualCameraBase::Enabled())
        if (best == nullptr || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera->EnabledStamp() > best->EnabledStamp()))
            best = camera;
    return best;
}

void CameraBrain::ManualUpdate() {
    VirtualCameraBase* incoming = Pick();
    VirtualCameraBase* outgoing = active.Get();
    if (incoming != outgoing) {
        // Set before the event is raised, so a listener that asks for ActiveVirtualCamera gets the
        // new one.
        active = incoming;
        cameraActivated_.Invoke(incoming, outgoing);
    }
    // Read again from the Ref because a cameraActivated listener may have destroyed the incoming
    // camera or caused another pick.
    VirtualCameraBase* live = active.Get();
    if (live == nullptr)
        return;
    const Camera* output = OutputCamera();
    live->UpdateCameraState(output != nullptr ? output->aspect() : 1.0f, Time::deltaTime());
    CopyState(*live);
    cameraUpdated_.Invoke(this);
    CameraUpdatedEvent().Invoke(this);
}

void CameraBrain::ForceCameraPosition(const Vector3& position, const Quaternion& rotation) {
    VirtualCameraBase* live = active.Get();
    if (live == nullptr)
        throw InvalidOperationException("CameraBrain.ForceCameraPosition: no virtual camera is live.");
    live->ForceCameraPosition(position, rotation);
    CopyState(*live);
}

void CameraBrain::CopyState(const VirtualCameraBase& camera) {
    const Transform& pose = camera.transform();
    transform().SetPositionAndRotation(pose.position(), pose.rotation());
    if (Camera* output = OutputCamera()) {
        const LensSettings lens = camera.Lens();
        output->SetFieldOfView(lens.fieldOfView);
        output->SetNearClipPlane(lens.nearClipPlane);
        output->SetFarClipPlane(lens.farClipPlane);
    }
}

} // namespace Engine
