#pragma once

// Engine::FramingBody: the body of a virtual camera that follows a target. It keeps the camera's
// rotation and places the camera so that the target is `cameraDistance` ahead along the camera's
// forward and shows at `screenPosition` (viewport fractions: (0.5, 0.5) is the centre, a larger x puts
// the target further right). No damping: the camera is where the target says at every update.
// In asset files: {"cameraDistance": 10, "screenPosition": [0.5, 0.5]}.

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/TypeName.h"

namespace Engine {

class FramingBody {
public:
    static void Describe(TypeDescription<FramingBody>& type);

    float CameraDistance() const { return cameraDistance; }
    void SetCameraDistance(float distance) { cameraDistance = distance; }
    Vector2 ScreenPosition() const { return screenPosition; }
    void SetScreenPosition(Vector2 position) { screenPosition = position; }

    // Where a camera turned by `rotation`, with a vertical field of view `fieldOfView` (degrees) and
    // `aspect`, stands to frame `target`.
    Vector3 CameraPosition(const Vector3& target, const Quaternion& rotation, float fieldOfView,
                           float aspect) const;

private:
    float cameraDistance = 10.0f;
    Vector2 screenPosition{0.5f, 0.5f};
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::FramingBody, "Engine.FramingBody")
