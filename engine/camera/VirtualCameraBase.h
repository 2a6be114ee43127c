#pragma once

// Engine::VirtualCameraBase: a camera pose and lens the camera rig can make live. The CameraBrain on the
// engine camera picks, each frame, the highest priority among the active, enabled virtual cameras; on a
// tie, the one enabled last. A virtual camera's transform is its pose; a derived camera may move it in
// UpdateCameraState before the brain copies it. In asset files: "priority" (default 10).

#include "engine/assets/Fwd.h"
#include "engine/camera/LensSettings.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <vector>

namespace Engine {

class VirtualCameraBase : public MonoBehaviour {
public:
    static constexpr int DefaultPriority = 10;

    ~VirtualCameraBase() override;

    static void Describe(TypeDescription<VirtualCameraBase>& type);

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    // Grows each time a virtual camera is enabled: the later enabled, the larger.
    std::uint64_t EnabledStamp() const { return enabledStamp; }

    virtual LensSettings Lens() const = 0;
    // Places the camera for this frame; `aspect` is that of the engine camera it will drive.
    virtual void UpdateCameraState(float aspect, float deltaTime);
    // Moves the camera to the pose at once.
    virtual void ForceCameraPosition(const Vector3& position, const Quaternion& rotation);

    void OnEnable() final;
    void OnDisable() final;

    // The active, enabled virtual cameras, in the order they were enabled.
    static const std::vector<VirtualCameraBase*>& Enabled();

protected:
    VirtualCameraBase() = default;

private:
    void Unlist();

    int priority = DefaultPriority;
    std::uint64_t enabledStamp = 0;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::VirtualCameraBase, "Engine.VirtualCameraBase")
