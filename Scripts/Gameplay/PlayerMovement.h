#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fwd.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Injectable.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"

#include <limits>

namespace Game::Gameplay {

// Moves the player's leader by the on-screen joystick, every frame in game time.
//
// The first push of the stick starts the skin's run animation ("velocityForward" 1, trigger "Move") and
// from then on the leader never stops: releasing the stick keeps the last direction. The heading
// (CurrentDirection) turns toward the stick's direction about the vertical at most maxRotationSpeed
// degrees per second, so a reversal takes 2 s at the default 90; the very first push is taken at once.
// The character controller moves by heading × speed × delta, and the object turns to face the heading
// (a blend of delta × 10 per frame). Nothing happens while the time scale is below 0.01, so a window
// that stops game time also stops the stick.
//
// Fields "controller" (moves the object; without one the transform is moved), "speed" (overwritten by
// the leader's crowd speed) and "maxRotationSpeed" (degrees per second, default 90). The joystick is
// injected; the leader hands over its skin's animator.
class PlayerMovement : public Engine::MonoBehaviour, public Engine::DI::Injectable<PlayerMovement> {
public:
    static constexpr float ErrorThreshold = std::numeric_limits<float>::denorm_min();

    static void Describe(Engine::TypeDescription<PlayerMovement>& type);

    void Construct(Engine::Joystick* joystick);

    void SetSpeed(float currentSpeed) { speed = currentSpeed; }
    float Speed() const { return speed; }
    void SetAnimator(Engine::Animator* value) { animator = value; }
    Engine::Animator* SkinAnimator() const { return animator.Get(); }
    void SetController(Engine::CharacterController* value) { controller = value; }
    float MaxRotationSpeed() const { return maxRotationSpeed; }
    void SetMaxRotationSpeed(float value) { maxRotationSpeed = value; }

    // The heading the leader moves along (zero until the first push).
    const Engine::Vector3& CurrentDirection() const { return smoothedDirection; }
    // The direction the stick last asked for.
    const Engine::Vector3& TargetDirection() const { return currentDirection; }
    bool IsMoving() const { return isMoving; }

    void Update() override;

private:
    // `from` turned about the vertical toward `to` by `fraction` of the angle between them (both
    // horizontal; opposite directions turn clockwise seen from above).
    static Engine::Vector3 TurnToward(const Engine::Vector3& from, const Engine::Vector3& to, float fraction);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::CharacterController> controller;
    float speed = 0.0f;
    float maxRotationSpeed = 90.0f;
    Engine::Ref<Engine::Joystick> joystick;
    bool isMoving = false;
    Engine::Vector3 smoothedDirection;
    Engine::Vector3 currentDirection;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::PlayerMovement, "Game.Gameplay.PlayerMovement")
