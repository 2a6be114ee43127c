#pragma once

#include "engine/assets/Fwd.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Game::Gameplay {

class PlayerMovement;

// Shifts where the round camera frames the player by the way the player moves, so that more of the arena
// ahead is in view. In late update, once the player has moved, the player's heading d picks a screen
// position for the framing body:
//   d . forward > 0.5 -> bottomPos, else d . right > 0.5 -> leftPos, else d . left > 0.5 -> rightPos,
//   else topPos   (forward is world +z, right world +x; forward wins a diagonal).
// A new pick starts a move from the body's current screen position lasting distance / velocity seconds of
// game time, eased by moveCurve.
//
// Fields in asset files: "virtualCamera", "playerMovement", "leftPos", "rightPos", "topPos",
// "bottomPos" (viewport fractions), "velocity" (screen fractions per second) and "moveCurve".
class CameraOffsetController : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<CameraOffsetController>& type);

    // The screen position the heading `direction` asks for.
    Engine::Vector2 TargetFor(const Engine::Vector3& direction) const;

    Engine::Vector2 TargetPosition() const { return targetPosition; }
    Engine::Vector2 StartPosition() const { return startPosition; }
    float Duration() const { return duration; }

    // Editor values, for components built in code.
    void SetVirtualCamera(Engine::VirtualCamera* value) { virtualCamera = value; }
    void SetPlayerMovement(PlayerMovement* value);
    void SetPositions(Engine::Vector2 left, Engine::Vector2 right, Engine::Vector2 top, Engine::Vector2 bottom);
    void SetMove(float screenVelocity, Engine::AnimationCurve curve);

    void LateUpdate() override;

private:
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::Ref<PlayerMovement> playerMovement;
    Engine::Vector2 leftPos;
    Engine::Vector2 rightPos;
    Engine::Vector2 topPos;
    Engine::Vector2 bottomPos;
    float velocity = 1.0f;
    Engine::AnimationCurve moveCurve;
    Engine::Vector2 targetPosition;
    Engine::Vector2 startPosition;
    float duration = 0.0f;
    float timeProgress = 0.0f;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::CameraOffsetController, "Game.Gameplay.CameraOffsetController")
