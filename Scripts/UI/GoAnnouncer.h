#pragma once

#include "packages/common/Runtime/CancellationTokenIds.h"

#include "engine/assets/Fwd.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Id.h"
#include "engine/di/Inject.h"
#include "engine/di/Injectable.h"
#include "engine/tasks/Task.h"

namespace Game::UI {

// The round-start pause: when created it stops game time and shows `raycastInterceptor` (a full-screen
// blocker above the round's interface, so nothing can be pressed), then after `delay` seconds of real
// time hides the blocker and sets the time scale back to 1. The wait ends early, leaving both as they
// are, when the session token ends. Fields "delay" (seconds, default 1) and "raycastInterceptor" (an
// object in the same scene).
class GoAnnouncer : public Engine::MonoBehaviour, public Engine::DI::Injectable<GoAnnouncer> {
public:
    using Inject = Engine::DI::Inject<
        Engine::DI::Id<Engine::CancellationToken, Kelmora::Common::CancellationTokenIds::Session>>;

    static void Describe(Engine::TypeDescription<GoAnnouncer>& type);

    void Construct(Engine::CancellationToken session);

    void Awake() override;

    float Delay() const { return delay; }
    Engine::GameObject* RaycastInterceptor() const { return raycastInterceptor.Get(); }

    // Editor values, for announcers built in code; set before the component awakes.
    void SetDelay(float seconds) { delay = seconds; }
    void SetRaycastInterceptor(Engine::GameObject* blocker) { raycastInterceptor = blocker; }

private:
    static Engine::Task<void> ReleaseAfter(Engine::Ref<Engine::GameObject> blocker, int milliseconds,
                                           Engine::CancellationToken token);

    float delay = 1.0f;
    Engine::Ref<Engine::GameObject> raycastInterceptor;
    Engine::CancellationToken sessionToken;
};

} // namespace Game::UI

ENGINE_TYPE_NAME(Game::UI::GoAnnouncer, "Game.UI.GoAnnouncer")
