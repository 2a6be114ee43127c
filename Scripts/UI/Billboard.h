#pragma once

#include "Scripts/UI/BillboardMode.h"

#include "engine/assets/Fwd.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeName.h"

namespace Game::UI {

// Turns its object toward the main camera when enabled and, with "updateEachFrame", in every late
// update. With the camera at c (forward f, up u) and the object at p:
//   Camera      looks along f with up u (parallel to the camera's view);
//   Free        looks along c - p with the world up;
//   Horizontal  looks straight up, with the horizontal direction from the camera to the object as up;
//   Vertical    looks along (c - p) flattened onto the ground, with the world up (turns about y only).
// Without a main camera nothing turns. Fields "mode" and "updateEachFrame".
class Billboard : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<Billboard>& type);

    // The rotation `mode` gives an object at `position` seen by a camera at `cameraPosition`.
    static Engine::Quaternion Facing(BillboardMode mode, const Engine::Vector3& position,
                                     const Engine::Vector3& cameraPosition, const Engine::Vector3& cameraForward,
                                     const Engine::Vector3& cameraUp);

    void SetMode(BillboardMode value) { mode = value; }
    void SetUpdateEachFrame(bool value) { updateEachFrame = value; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Turn();

    BillboardMode mode = BillboardMode::Camera;
    bool updateEachFrame = false;
};

} // namespace Game::UI

ENGINE_TYPE_NAME(Game::UI::Billboard, "Game.UI.Billboard")
