/*
 * Takes the reload lock, asks for the first scene and gives the lock back, all in one detached
 * coroutine. Run is static and receives its own shared pointer to the locker, so it can finish
 * after the AppReloader is gone.
 */
#include "packages/common/Runtime/AppReloading/AppReloader.h"

#include "engine/core/Exceptions.h"
#include "engine/core/IDisposable.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/SceneManager.h"

#include <string>
#include <utility>

namespace Kelmora::Common::AppReloading {

AppReloader::AppReloader(std::shared_ptr<IAppReloadingLocker> appReloadingLocker)
    : appReloadingLocker(std::move(appReloadingLocker)) {
    // The parameter is already moved from, so the member is tested.
    if (!this->appReloadingLocker) {
        throw Engine::ArgumentNullException("appReloadingLocker");
    }
}

void AppReloader::Reload() {
    Run(appReloadingLocker).Forget();
}

Engine::Task<void> AppReloader::Run(std::shared_ptr<IAppReloadingLocker> appReloadingLocker) {
    std::unique_ptr<Engine::IDisposable> inProgress = co_await appReloadingLocker->Obtain();
    const std::string firstScene = Engine::SceneManager::GetSceneAt(0).name();
    Engine::SceneManager::LoadScene(firstScene, Engine::LoadSceneMode::Single);
    inProgress->Dispose();
}

} // namespace Kelmora::Common::AppReloading
