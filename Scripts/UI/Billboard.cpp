/*
 * Turns an object to suit the main camera's pose. OnEnable turns it once, and LateUpdate repeats
 * that while updateEachFrame is set. Both go through Turn, which reads the camera and the object
 * and leaves the arithmetic to the static Facing, which needs no scene.
 */
#include "Scripts/UI/Billboard.h"

#include "engine/assets/TypeDescription.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"

namespace Game::UI {

using Engine::Quaternion;
using Engine::Vector3;

void Billboard::Describe(Engine::TypeDescription<Billboard>& type) {
    type.Field("mode", &Billboard::mode).Field("updateEachFrame", &Billboard::updateEachFrame);
}

Quaternion Billboard::Facing(BillboardMode mode, const Vector3& p, const Vector3& c, const Vector3& f,
                             const Vector3& u) {
    switch (mode) {
    case BillboardMode::Camera: return Quaternion::LookRotation(f, u);
    case BillboardMode::Free: return Quaternion::LookRotation(c - p, Vector3::Up());
    case BillboardMode::Horizontal:
        // With p = (3, 1, 0) and c = (0, 5, -4) the up vector is (3, 0, 4): dropping the height
        // keeps it perpendicular to the forward axis.
        return Quaternion::LookRotation(Vector3::Up(), Vector3(p.x - c.x, 0.0f, p.z - c.z));
    case BillboardMode::Vertical: return Quaternion::LookRotation(Vector3(c.x - p.x, 0.0f, c.z - p.z), Vector3::Up());
    }
    // Reached only by a value outside the four enumerators.
    return Quaternion::Identity();
}

void Billboard::OnEnable() {
    Turn();
}

void Billboard::LateUpdate() {
    if (updateEachFrame)
        Turn();
}

void Billboard::Turn() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr)
        return;
    const Engine::Transform& view = camera->transform();
    transform().SetRotation(Facing(mode, transform().position(), view.position(), view.forward(), view.up()));
}

} // namespace Game::UI
