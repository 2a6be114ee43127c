#pragma once

// Engine::CameraBrain: the camera rig's driver, on the object of the engine camera it drives. Every
// frame, in PostLateUpdate (PlayerLoopOrder: the rig's slot, before the animators), while the brain is
// active and enabled:
//   1. it picks the live virtual camera: the highest priority among the active, enabled ones, on a tie
//      the one enabled last;
//   2. when that differs from the one live before, it raises cameraActivated(incoming, outgoing)
//      (either may be null; outgoing is null when the old camera was destroyed);
//   3. with a live camera: the camera updates its state (its body moves it), the brain copies the
//      camera's pose to its own transform and its lens to the engine camera, and raises cameraUpdated,
//      then the process-wide CameraUpdatedEvent (for code that follows whichever brain is running, such
//      as interface placed over world objects).
// In asset files the brain has no fields.

#include "engine/assets/Fwd.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/PlayerLoopSystemHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Engine {

class Camera;

class CameraBrain final : public Behaviour {
public:
    static constexpr int PlayerLoopOrder = 0;

    CameraBrain();
    ~CameraBrain() override;

    static void Describe(TypeDescription<CameraBrain>& type);

    // The live virtual camera; null before the first pick or when none is active.
    VirtualCameraBase* ActiveVirtualCamera() const { return active.Get(); }
    // The Camera on this object; null when there is none.
    Camera* OutputCamera() const;

    Event<VirtualCameraBase*, VirtualCameraBase*>& cameraActivated() { return cameraActivated_; }
    Event<CameraBrain*>& cameraUpdated() { return cameraUpdated_; }
    // Raised by every brain after its own cameraUpdated.
    static Event<CameraBrain*>& CameraUpdatedEvent();

    // Moves the live virtual camera to the pose and the engine camera with it, at once. Without a live
    // virtual camera: InvalidOperationException.
    void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);

    // One update as the frame loop runs it (also when disabled: tests and tools).
    void ManualUpdate();

private:
    void FrameUpdate();
    static VirtualCameraBase* Pick();
    void CopyState(const VirtualCameraBase& camera);

    Ref<VirtualCameraBase> active;
    Event<VirtualCameraBase*, VirtualCameraBase*> cameraActivated_;
    Event<CameraBrain*> cameraUpdated_;
    PlayerLoopSystemHandle updateSystem_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::CameraBrain, "Engine.CameraBrain")
