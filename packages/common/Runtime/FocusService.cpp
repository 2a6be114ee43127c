/*
 * Times each absence from a pause callback and ends it in either a report or a reload. Initialize
 * hooks HandlePause to the dispatcher; the pause call stores the clock reading that the later
 * resume call subtracts from its own.
 */
#include "packages/common/Runtime/FocusService.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

#include <utility>

namespace Kelmora::Common {

FocusService::FocusService(Engine::Ref<AppLifecycleDispatcher> lifecycleDispatcher,
                           std::shared_ptr<AppReloading::IAppReloader> appReloader,
                           std::shared_ptr<Logger::IClientLogger> clientLogger)
    : lifecycleDispatcher(std::move(lifecycleDispatcher)), appReloader(std::move(appReloader)),
      clientLogger(std::move(clientLogger)) {
    // The parameter of the same name has been moved from by now, so the member is tested.
    if (!this->appReloader) {
        throw Engine::ArgumentNullException("appReloader");
    }
}

void FocusService::AllowApplicationReload() {
    reloadAllowed = true;
}

void FocusService::Initialize() {
    AppLifecycleDispatcher* dispatcher = lifecycleDispatcher.Get();
    if (dispatcher == nullptr) {
        throw Engine::InvalidOperationException(
            "FocusService: the application life-cycle dispatcher is gone.");
    }
    // The callback captures a bare this, so the subscription must end before the service does.
    pauseSubscription = dispatcher->OnPause.Subscribe([this](bool isPaused) { HandlePause(isPaused); });
}

void FocusService::Dispose() {
    pauseSubscription.Dispose();
}

void FocusService::HandlePause(bool isPaused) {
    const auto now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (isPaused) {
        if (clientLogger) {
            clientLogger->Log("lostFocus");
        }
        timeSincePaused = now;
        onFocusLost.Invoke();
        return;
    }
    if (clientLogger) {
        clientLogger->Log("gainedFocus");
    }
    // Paused at 100 s and resumed at 1000 s gives 900, which already reloads if allowed; resumed
    // at 999 s, it is reported.
    const float away = now - timeSincePaused;
    if (reloadAllowed && away >= static_cast<float>(MaxOutOfFocusTimeInSeconds)) {
        appReloader->Reload();
        return;
    }
    onFocusRegained.Invoke(away);
}

} // namespace Kelmora::Common
