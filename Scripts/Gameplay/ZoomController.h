#pragma once

#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"

#include "engine/assets/Fwd.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <cstdint>

namespace Game::Gameplay {

class CrowdLeaderPlayer;

// The round camera's zoom.
//
// Opening: at start the virtual camera's field of view is kept as minFov and its framing body's camera
// distance D is replaced by "startCameraDistance", which then returns to D along "startZoomCurve" over
// "startZoomDuration" seconds of unscaled time (so it runs while the round-start pause holds the game).
//
// After the opening, each change of the player's Level zooms the field of view toward
//   minFov + (maxFov - minFov) * clamp01(zoomCurve(UnitCount / maxUnitCount))
// over "zoomDuration" seconds of game time, starting from wherever the field of view is; a newer change
// cancels the running zoom, which stays where it was. Disabling the component stops listening.
//
// Fields in asset files: "player", "virtualCamera", "zoomCurve", "maxFov", "maxUnitCount",
// "zoomDuration", "startCameraDistance", "startZoomDuration", "startZoomCurve".
class ZoomController : public Engine::MonoBehaviour {
public:
    static void Describe(Engine::TypeDescription<ZoomController>& type);

    // The zoom's target for a crowd of `unitCount` (a float division: an integer one would stay at the
    // curve's start until the cap).
    float TargetFov(int unitCount) const;

    float MinFov() const { return minFov; }

    // Editor values, for components built in code; set before the component starts.
    void SetPlayer(CrowdLeaderPlayer* value);
    void SetVirtualCamera(Engine::VirtualCamera* value) { virtualCamera = value; }
    void SetZoom(Engine::AnimationCurve curve, float maxFieldOfView, std::int32_t maxUnits, float duration);
    void SetOpening(float cameraDistance, float duration, Engine::AnimationCurve curve);

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Engine::Task<void> OpeningZoom(Engine::Ref<ZoomController> self, Engine::CancellationToken destroyed);
    static Engine::Task<void> ZoomTo(Engine::Ref<Engine::VirtualCamera> camera, float target, float duration,
                                     Engine::CancellationToken token);
    void ListenToLevel();
    void OnLevelChanged();

    Engine::Ref<CrowdLeaderPlayer> player;
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::AnimationCurve zoomCurve;
    float maxFov = 60.0f;
    std::int32_t maxUnitCount = 100;
    float zoomDuration = 0.5f;
    float startCameraDistance = 10.0f;
    float startZoomDuration = 1.0f;
    Engine::AnimationCurve startZoomCurve;
    Kelmora::Common::ReloadableCancellationTokenSource tokenSource;
    float minFov = 0.0f;
    Engine::EventSubscription levelChanged;
};

} // namespace Game::Gameplay

ENGINE_TYPE_NAME(Game::Gameplay::ZoomController, "Game.Gameplay.ZoomController")
