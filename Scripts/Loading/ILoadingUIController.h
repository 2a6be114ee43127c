#pragma once

#include "Scripts/Loading/LoadingProgressDisposableGuard.h"
#include "Scripts/Loading/Progress/ILoadingProgress.h"
#include "Scripts/Loading/Progress/ILoadingSegment.h"

#include "packages/addressable-assets/Runtime/IDownloadReport.h"

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

#include <memory>

namespace Game::Loading {

// The loading screen as callers see it: counted holds on the screen, its bar, and the progress sink
// and download report it also is.
class ILoadingUIController : public ILoadingProgress, public Kelmora::AddressableAssets::IDownloadReport {
public:
    // The screen shows with the first guard held and hides when the last one is released.
    virtual LoadingProgressDisposableGuard ShowLoadingScreen() = 0;
    virtual void ShowLoadingBar() = 0;
    virtual void HideLoadingBar() = 0;
    virtual Engine::Task<void> AnimateFakeProgress(Engine::CancellationToken token) = 0;
    virtual std::shared_ptr<ILoadingSegment> GetLoadingSegments() = 0;
};

} // namespace Game::Loading

ENGINE_TYPE_NAME(Game::Loading::ILoadingUIController, "Game.Loading.ILoadingUIController")
