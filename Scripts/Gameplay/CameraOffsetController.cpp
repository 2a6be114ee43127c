/*
 * Slides the point on screen where the camera holds the player when the player's heading calls for
 * a different one. Each late update turns the heading into one of four screen positions; a
 * different pick restarts a timed move, and later frames carry it on along the curve. While the
 * player has no heading the move pauses where it stands.
 */
#include "Scripts/Gameplay/CameraOffsetController.h"

#include "Scripts/Gameplay/PlayerMovement.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Time.h"

namespace Game::Gameplay {

using Engine::Vector2;
using Engine::Vector3;

void CameraOffsetController::Describe(Engine::TypeDescription<CameraOffsetController>& type) {
    type.Field("virtualCamera", &CameraOffsetController::virtualCamera)
        .Field("playerMovement", &CameraOffsetController::playerMovement)
        .Field("leftPos", &CameraOffsetController::leftPos)
        .Field("rightPos", &CameraOffsetController::rightPos)
        .Field("topPos", &CameraOffsetController::topPos)
        .Field("bottomPos", &CameraOffsetController::bottomPos)
        .Field("velocity", &CameraOffsetController::velocity)
        .Field("moveCurve", &CameraOffsetController::moveCurve);
}

void CameraOffsetController::SetPlayerMovement(PlayerMovement* value) {
    playerMovement = value;
}

void CameraOffsetController::SetPositions(Vector2 left, Vector2 right, Vector2 top, Vector2 bottom) {
    leftPos = left;
    rightPos = right;
    topPos = top;
    bottomPos = bottom;
}

void CameraOffsetController::SetMove(float screenVelocity, Engine::AnimationCurve curve) {
    velocity = screenVelocity;
    moveCurve = std::move(curve);
}

// For a unit heading, 0.5 means within 60 degrees of the axis, so the ranges overlap and the order
// of the tests decides: (0.71, 0, 0.71) gives bottomPos although it would also pass the test for
// right.
Vector2 CameraOffsetController::TargetFor(const Vector3& direction) const {
    if (Vector3::Dot(direction, Vector3::Forward()) > 0.5f)
        return bottomPos;
    if (Vector3::Dot(direction, Vector3::Right()) > 0.5f)
        return leftPos;
    if (Vector3::Dot(direction, Vector3::Left()) > 0.5f)
        return rightPos;
    return topPos;
}

void CameraOffsetController::LateUpdate() {
    const PlayerMovement* movement = playerMovement.Get();
    Engine::VirtualCamera* camera = virtualCamera.Get();
    if (movement == nullptr || camera == nullptr || movement->CurrentDirection() == Vector3::Zero())
        return;
    Engine::FramingBody& body = camera->Body();
    const Vector2 target = TargetFor(movement->CurrentDirection());
    if (target != targetPosition) {
        targetPosition = target;
        startPosition = body.ScreenPosition();
        timeProgress = 0.0f;
        duration = Vector2::Distance(startPosition, targetPosition) / velocity;
    }
    // Written as a negation so that NaN stops here too: when the body already sits at the target,
    // distance and duration are 0, and 0 / 0 is not below 1.
    if (!(timeProgress / duration < 1.0f))
        return;
    // The time before this frame is used, so a new move begins at the start of the curve.
    const float progress = timeProgress;
    timeProgress += Engine::Time::deltaTime();
    const float weight = Engine::Mathf::Clamp01(moveCurve.Evaluate(Engine::Mathf::Clamp01(progress / duration)));
    body.SetScreenPosition(startPosition + (targetPosition - startPosition) * weight);
}

} // namespace Game::Gameplay
