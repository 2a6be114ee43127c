#pragma once

// Keeps one of several camera objects active. At start-up only `cameras[currentActiveCamera]` stays
// active; NextCamera() moves on to the next object, wrapping around. In asset files: "cameras" (objects
// in the same file, by local id) and "currentActiveCamera" (an index).

#include "engine/assets/Fwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <vector>

namespace Kelmora::GameCamera {

class CameraOperator final : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<CameraOperator>& type);

    void Start() override;
    // Deactivates the current object and activates the next; nothing when the next is the current.
    // An empty list is an IndexOutOfRangeException.
    void NextCamera();

    int CurrentActiveCamera() const { return currentActiveCamera; }
    void SetCameras(std::vector<Engine::Ref<Engine::GameObject>> objects) { cameras = std::move(objects); }
    void SetCurrentActiveCamera(int index) { currentActiveCamera = index; }

private:
    static void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active);

    std::vector<Engine::Ref<Engine::GameObject>> cameras;
    int currentActiveCamera = 0;
};

} // namespace Kelmora::GameCamera

ENGINE_TYPE_NAME(Kelmora::GameCamera::CameraOperator, "Kelmora.GameCamera.CameraOperator")
