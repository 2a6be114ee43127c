/*
 * Holds the game at time scale 0 behind a blocker for a short wait, then releases both. Awake sets
 * up the pause and starts ReleaseAfter as a detached task, so Construct must have stored the
 * session token by then.
 */
#include "Scripts/UI/GoAnnouncer.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/PlayerLoopTiming.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"

namespace Game::UI {

void GoAnnouncer::Describe(Engine::TypeDescription<GoAnnouncer>& type) {
    type.Field("delay", &GoAnnouncer::delay).Field("raycastInterceptor", &GoAnnouncer::raycastInterceptor);
}

void GoAnnouncer::Construct(Engine::CancellationToken session) {
    sessionToken = std::move(session);
}

void GoAnnouncer::Awake() {
    Engine::Time::SetTimeScale(0.0f);
    if (Engine::GameObject* blocker = raycastInterceptor.Get())
        blocker->SetActive(true);
    // Seconds become whole milliseconds with any fraction cut off: 1.5 gives 1500.
    ReleaseAfter(raycastInterceptor, static_cast<int>(delay * 1000.0f), sessionToken).Forget();
}

// Static, with its arguments taken by value, so the task uses no member of an announcer that may
// be destroyed during the wait.
Engine::Task<void> GoAnnouncer::ReleaseAfter(Engine::Ref<Engine::GameObject> blocker, int milliseconds,
                                             Engine::CancellationToken token) {
    // The wait must run in real time, since scaled time stands still at time scale 0.
    co_await Engine::Delay(milliseconds, Engine::DelayType::Realtime, Engine::PlayerLoopTiming::Update, token);
    if (Engine::GameObject* shown = blocker.Get())
        shown->SetActive(false);
    Engine::Time::SetTimeScale(1.0f);
}

} // namespace Game::UI
