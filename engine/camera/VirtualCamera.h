#pragma once

// Engine::VirtualCamera: the plain virtual camera: a lens, an optional follow target and a framing body
// that places the camera relative to that target (FramingBody). Without a target the camera stays where
// its transform is. In asset files: "priority", "lens" (LensSettings), "follow" (a transform in the same
// file, by local id) and "body" (FramingBody).

#include "engine/assets/Fwd.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/LensSettings.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace Engine {

class VirtualCamera final : public VirtualCameraBase {
public:
    VirtualCamera() = default;

    static void Describe(TypeDescription<VirtualCamera>& type);

    LensSettings Lens() const override { return lens; }
    LensSettings& MutableLens() { return lens; }
    void SetLens(const LensSettings& value) { lens = value; }

    Transform* Follow() const { return follow.Get(); }
    void SetFollow(Transform* target) { follow = target; }

    FramingBody& Body() { return body; }
    const FramingBody& Body() const { return body; }

    void UpdateCameraState(float aspect, float deltaTime) override;

private:
    LensSettings lens;
    Ref<Transform> follow;
    FramingBody body;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::VirtualCamera, "Engine.VirtualCamera")
