/*
 * Switches a list of camera objects through one index. Start sets the state of each object from
 * that index; NextCamera then touches just the outgoing and the incoming object, so it relies on
 * the others being inactive already.
 */
#include "packages/gamecamera/Runtime/Scripts/CameraOperator.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

#include <string>

namespace Kelmora::GameCamera {

void CameraOperator::Describe(Engine::TypeDescription<CameraOperator>& type) {
    type.Field("cameras", &CameraOperator::cameras).Field("currentActiveCamera", &CameraOperator::currentActiveCamera);
}

// An empty reference is skipped, so one missing object does not stop a switch.
void CameraOperator::SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* target = object.Get())
        target->SetActive(active);
}

void CameraOperator::Start() {
    for (std::size_t i = 0; i < cameras.size(); ++i)
        SetActive(cameras[i], static_cast<int>(i) == currentActiveCamera);
}

void CameraOperator::NextCamera() {
    const int count = static_cast<int>(cameras.size());
    if (count == 0)
        throw Engine::IndexOutOfRangeException("CameraOperator.NextCamera: the camera list is empty.");
    if (currentActiveCamera < 0 || currentActiveCamera >= count)
        throw Engine::IndexOutOfRangeException("CameraOperator.NextCamera: the current camera index " +
                                               std::to_string(currentActiveCamera) + " is outside the list of " +
                                               std::to_string(count) + ".");
    // With three cameras, index 2 gives (2 + 1) % 3 = 0. A list of one gives its own index back,
    // and the return below keeps that camera on.
    const int next = (currentActiveCamera + 1) % count;
    if (next == currentActiveCamera)
        return;
    SetActive(cameras[static_cast<std::size_t>(currentActiveCamera)], false);
    SetActive(cameras[static_cast<std::size_t>(next)], true);
    currentActiveCamera = next;
}

} // namespace Kelmora::GameCamera
