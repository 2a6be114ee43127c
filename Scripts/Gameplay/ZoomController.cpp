/*
 * Drives one virtual camera through two coroutines. Start records the field of view and launches
 * the opening move of the camera distance; only when that move finishes does the component
 * subscribe to the player's level changes. Each change then computes a target from the unit count
 * and launches a field-of-view zoom under a fresh token. The coroutines are static and hold Refs,
 * checked again after each wait, because the component or the camera can be destroyed in between.
 */
#include "Scripts/Gameplay/ZoomController.h"

#include "Scripts/Gameplay/CrowdLeaderPlayer.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/PlayerLoopTiming.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"

namespace Game::Gameplay {

void ZoomController::Describe(Engine::TypeDescription<ZoomController>& type) {
    type.Field("player", &ZoomController::player)
        .Field("virtualCamera", &ZoomController::virtualCamera)
        .Field("zoomCurve", &ZoomController::zoomCurve)
        .Field("maxFov", &ZoomController::maxFov)
        .Field("maxUnitCount", &ZoomController::maxUnitCount)
        .Field("zoomDuration", &ZoomController::zoomDuration)
        .Field("startCameraDistance", &ZoomController::startCameraDistance)
        .Field("startZoomDuration", &ZoomController::startZoomDuration)
        .Field("startZoomCurve", &ZoomController::startZoomCurve);
}

void ZoomController::SetPlayer(CrowdLeaderPlayer* value) {
    player = value;
}

void ZoomController::SetZoom(Engine::AnimationCurve curve, float maxFieldOfView, std::int32_t maxUnits,
                             float duration) {
    zoomCurve = std::move(curve);
    maxFov = maxFieldOfView;
    maxUnitCount = maxUnits;
    zoomDuration = duration;
}

void ZoomController::SetOpening(float cameraDistance, float duration, Engine::AnimationCurve curve) {
    startCameraDistance = cameraDistance;
    startZoomDuration = duration;
    startZoomCurve = std::move(curve);
}

// With minFov 40, maxFov 60 and maxUnitCount 100, a crowd of 50 gives a fill of 0.5; if the curve
// returns 0.5 there, the target is 40 + 20 * 0.5 = 50. The clamp keeps the target between the two
// limits even where the curve overshoots.
float ZoomController::TargetFov(int unitCount) const {
    const float fill = static_cast<float>(unitCount) / static_cast<float>(maxUnitCount);
    return minFov + (maxFov - minFov) * Engine::Mathf::Clamp01(zoomCurve.Evaluate(fill));
}

void ZoomController::Start() {
    // Must be read before any zoom changes the lens, as it is the base of every target.
    if (const Engine::VirtualCamera* camera = virtualCamera.Get())
        minFov = camera->Lens().fieldOfView;
    OpeningZoom(this, GetCancellationTokenOnDestroy()).Forget();
}

void ZoomController::OnDisable() {
    levelChanged.Dispose();
}

void ZoomController::OnDestroy() {
    tokenSource.Cancel();
}

Engine::Task<void> ZoomController::OpeningZoom(Engine::Ref<ZoomController> self, Engine::CancellationToken destroyed) {
    ZoomController* zoom = self.Get();
    if (zoom == nullptr || !zoom->virtualCamera)
        co_return;
    Engine::Ref<Engine::VirtualCamera> camera = zoom->virtualCamera;
    // This reference is used only before the first wait; later steps fetch the body again once the
    // camera is known to exist.
    Engine::FramingBody& body = camera->Body();
    const float distance = body.CameraDistance();
    const float from = zoom->startCameraDistance;
    const float duration = zoom->startZoomDuration;
    const Engine::AnimationCurve curve = zoom->startZoomCurve;
    body.SetCameraDistance(from);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (!self || !camera)
            co_return;
        const float weight = Engine::Mathf::Clamp01(curve.Evaluate(elapsed / duration));
        camera->Body().SetCameraDistance(from + (distance - from) * weight);
        co_await Engine::Yield(Engine::PlayerLoopTiming::Update, destroyed);
        elapsed += Engine::Time::unscaledDeltaTime();
    }
    if (!self || !camera)
        co_return;
    // The last step inside the loop falls short of the full duration, so the exact distance is set
    // here; a zero duration comes straight to this line.
    camera->Body().SetCameraDistance(distance);
    self->ListenToLevel();
}

void ZoomController::ListenToLevel() {
    // The component may have been disabled during the opening, when OnDisable had no subscription
    // to drop yet.
    if (CrowdLeaderPlayer* leader = player.Get(); leader != nullptr && isActiveAndEnabled())
        levelChanged = static_cast<CrowdLeader*>(leader)->OnLevelChanged().Subscribe([this] { OnLevelChanged(); });
}

void ZoomController::OnLevelChanged() {
    const CrowdLeaderPlayer* leader = player.Get();
    if (leader == nullptr)
        return;
    tokenSource.CancelAndReload(std::vector<Engine::CancellationToken>{GetCancellationTokenOnDestroy()});
    ZoomTo(virtualCamera, TargetFov(leader->UnitCount()), zoomDuration, tokenSource.Token()).Forget();
}

Engine::Task<void> ZoomController::ZoomTo(Engine::Ref<Engine::VirtualCamera> camera, float target, float duration,
                                          Engine::CancellationToken token) {
    if (!camera)
        co_return;
    const float start = camera->Lens().fieldOfView;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Time is added before the step, so the lens moves at once: with frames of 0.1 s and a
        // duration of 0.5, the first step covers a fifth of the way.
        elapsed += Engine::Time::deltaTime();
        camera->MutableLens().fieldOfView = start + (target - start) * Engine::Mathf::Clamp01(elapsed / duration);
        co_await Engine::Yield(Engine::PlayerLoopTiming::Update, token);
        if (!camera)
            co_return;
    }
    camera->MutableLens().fieldOfView = target;
}

} // namespace Game::Gameplay
