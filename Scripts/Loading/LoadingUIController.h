#pragma once

#include "Scripts/Loading/DownloadQueueComparator.h"
#include "Scripts/Loading/ILoadingUIController.h"
#include "Scripts/Loading/LoadingScreenSettings.h"
#include "Scripts/Loading/UI/LoadingUI.h"

#include "packages/common/Runtime/IEqualityComparer.h"
#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"

#include "engine/core/IDisposable.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Loading {

// Owns the loading screen: counted guards show and hide it, it is the root progress sink of its bar,
// and it writes a line per frame for the content downloads reported to it while a screen is held.
// Bind it as a single (the guards and the report loop keep it alive through std::shared_ptr).
//
// Misuse without a held screen (SetProgress, AnimateProgress, HideLoadingBar) logs an error and changes
// nothing. While the bar is asked for without a screen (ShowLoadingBar), reports are queued without a
// loop. Main thread only.
class LoadingUIController final : public ILoadingUIController,
                                  public Engine::IDisposable,
                                  public std::enable_shared_from_this<LoadingUIController> {
public:
    using Interfaces = Engine::DI::Interfaces<ILoadingUIController, ILoadingProgress,
                                              Kelmora::AddressableAssets::IDownloadReport>;
    using Inject = Engine::DI::Inject<UI::LoadingUI*, std::shared_ptr<LoadingScreenSettings>,
                                      std::shared_ptr<Kelmora::Common::IEqualityComparer<float>>>;

    LoadingUIController(UI::LoadingUI* loadingUI, std::shared_ptr<LoadingScreenSettings> settings,
                        std::shared_ptr<Kelmora::Common::IEqualityComparer<float>> floatComparer);

    LoadingProgressDisposableGuard ShowLoadingScreen() override;
    void ShowLoadingBar() override;
    void HideLoadingBar() override;
    Engine::Task<void> AnimateFakeProgress(Engine::CancellationToken token) override;
    // SplitSequential of animatedProgress x 100 (truncated) and twice half of the rest.
    std::shared_ptr<ILoadingSegment> GetLoadingSegments() override;

    void UpdateText(const std::string& message) override;
    void SetProgress(float progress01) override;
    Engine::Task<void> AnimateProgress(float progress01, Engine::CancellationToken token) override;

    // Queues a running download to be reported; ignored without a held screen, for an invalid or
    // finished handle, a cancelled token or a handle already queued.
    void Report(Engine::Content::ContentHandle handle, Engine::CancellationToken token) override;

    bool IsLoading() const { return lockCounter > 0; }
    // Some queued download has an uncancelled token and a valid, unfinished handle.
    bool HasDownload() const;
    std::size_t QueuedDownloads() const { return downloadingQueue.size(); }

    // Cancels the report loop and the screen's token.
    void Dispose() override;

private:
    friend class LoadingProgressDisposableGuard;

    void ReleaseGuard();
    void StartDownloadReports();
    const DownloadQueueItem* FirstDownload() const;
    void Drop(const DownloadQueueItem& item);
    static Engine::Task<void> ReportDownloads(std::shared_ptr<LoadingUIController> self);
    static Engine::Task<void> ReportDownload(std::shared_ptr<LoadingUIController> self,
                                             DownloadQueueItem item, Engine::CancellationToken loopToken,
                                             Engine::CancellationToken screenToken);

    Engine::Ref<UI::LoadingUI> loadingUI;
    std::shared_ptr<LoadingScreenSettings> settings;
    std::shared_ptr<Kelmora::Common::IEqualityComparer<float>> floatComparer;
    int lockCounter = 0;
    // In the order reported; no two items share a handle (DownloadQueueComparator).
    std::vector<DownloadQueueItem> downloadingQueue;
    Kelmora::Common::ReloadableCancellationTokenSource downloadingAnimationCts;
    Kelmora::Common::ReloadableCancellationTokenSource showProgressCancellation;
    bool isShowingLoad = false;
};

} // namespace Game::Loading

ENGINE_TYPE_NAME(Game::Loading::LoadingUIController, "Game.Loading.LoadingUIController")
