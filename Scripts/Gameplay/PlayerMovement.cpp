/*
 * Turns joystick input into movement in two stages each frame. The stick sets the wanted
 * direction, then the heading follows it at a limited turn rate, and both the motion and the
 * facing use the heading, not the raw input. The isMoving flag is set by the first push and not
 * cleared here, which is why movement goes on after the stick is released.
 */
#include "Scripts/Gameplay/PlayerMovement.h"

#include "Scripts/Animations/AnimatorConstants.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Time.h"

namespace Game::Gameplay {

void PlayerMovement::Describe(Engine::TypeDescription<PlayerMovement>& type) {
    type.Field("controller", &PlayerMovement::controller)
        .Field("speed", &PlayerMovement::speed)
        .Field("maxRotationSpeed", &PlayerMovement::maxRotationSpeed);
}

void PlayerMovement::Construct(Engine::Joystick* value) {
    joystick = value;
}

Engine::Vector3 PlayerMovement::TurnToward(const Engine::Vector3& from, const Engine::Vector3& to,
                                           float fraction) {
    // The sign of the angle picks the side to turn to; an unsigned angle would rotate the same way
    // for targets on either side.
    const float angle = Engine::Vector3::SignedAngle(from, to, Engine::Vector3::Up());
    return Engine::Quaternion::AngleAxis(angle * fraction, Engine::Vector3::Up()) * from;
}

void PlayerMovement::Update() {
    if (Engine::Time::timeScale() < 0.01f)
        return;

    Engine::Vector2 input;
    if (const Engine::Joystick* stick = joystick.Get())
        input = stick->Direction();
    // Normalizing makes speed independent of how far the stick is pushed; tiny input counts as no
    // input.
    const Engine::Vector2 direction = input.Magnitude() > 0.00001f ? input.Normalized() : Engine::Vector2();

    if (direction.Magnitude() >= ErrorThreshold) {
        // Entered once, so the animator has to be handed over before the first push for the run
        // animation to start.
        if (!isMoving) {
            if (Engine::Animator* skin = animator.Get()) {
                skin->SetFloat(Animations::AnimatorConstants::VelocityFloatName, 1.0f);
                skin->SetTrigger(Animations::AnimatorConstants::MoveTriggerName);
            }
            isMoving = true;
        }
        // The stick's y becomes world z, which keeps the movement on the horizontal plane.
        currentDirection = Engine::Vector3(direction.x, 0.0f, direction.y);
    } else if (!isMoving) {
        return;
    }

    const float deltaTime = Engine::Time::deltaTime();
    const float angle = Engine::Vector3::Angle(smoothedDirection, currentDirection);
    const float maxTurn = maxRotationSpeed * deltaTime;
    // At 90 degrees per second and a 0.02 s frame maxTurn is 1.8, so a 90 degree change turns by
    // the fraction 0.02. The comparison also keeps a zero angle out of the division.
    if (angle > maxTurn)
        smoothedDirection = TurnToward(smoothedDirection, currentDirection, maxTurn / angle);
    else
        smoothedDirection = currentDirection;

    const Engine::Vector3 motion = smoothedDirection * speed * deltaTime;
    if (Engine::CharacterController* mover = controller.Get())
        mover->Move(motion);
    else
        transform().SetPosition(transform().position() + motion);

    Engine::Transform& self = transform();
    // The facing is eased separately, so the model can lag a little behind the direction it
    // travels in.
    self.SetRotation(Engine::Quaternion::Slerp(
        self.rotation(), Engine::Quaternion::LookRotation(smoothedDirection), deltaTime * 10.0f));
}

} // namespace Game::Gameplay
