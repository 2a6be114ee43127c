/*
 * Counts the holds on the screen in lockCounter and tears the loading state down when the last one
 * goes. Reported downloads wait in a queue that a detached coroutine works through, front first,
 * writing a line to the UI each frame. Two cancellation sources steer that coroutine: one lasts as
 * long as the screen, the other is renewed with each new loop. Other calls run between its frames,
 * so after a co_await the queue, the counter and both sources may have changed.
 */
#include "Scripts/Loading/LoadingUIController.h"

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace Game::Loading {

namespace {

// Items that fail this test are passed over in the queue, not removed by it, so QueuedDownloads
// can exceed the number still running.
bool IsReportable(const DownloadQueueItem& item) {
    return !item.second.IsCancellationRequested() && item.first.IsValid() && !item.first.IsDone();
}

Engine::Task<void> Completed() {
    co_return;
}

} // namespace

LoadingUIController::LoadingUIController(
    UI::LoadingUI* loadingUI, std::shared_ptr<LoadingScreenSettings> settings,
    std::shared_ptr<Kelmora::Common::IEqualityComparer<float>> floatComparer)
    : loadingUI(loadingUI), settings(std::move(settings)), floatComparer(std::move(floatComparer)) {
    // The settings and the comparer are required; the UI may be null, and each use of it below is
    // checked.
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
    if (!this->floatComparer)
        throw Engine::ArgumentNullException("floatComparer");
}

LoadingProgressDisposableGuard LoadingUIController::ShowLoadingScreen() {
    // Only a hold that finds no other touches the UI, so a nested hold does not reset a bar
    // already in progress.
    if (lockCounter <= 0 && loadingUI) {
        loadingUI->ShowScreen();
        loadingUI->ResetProgress();
    }
    ++lockCounter;
    return LoadingProgressDisposableGuard(shared_from_this());
}

void LoadingUIController::ReleaseGuard() {
    --lockCounter;
    if (lockCounter < 0)
        throw Engine::IndexOutOfRangeException("More loading screen guards were released than taken.");
    if (lockCounter != 0)
        return;
    // Reloaded so that the next screen starts with a fresh token; the loop's source is only
    // cancelled, as ReportDownloads reloads it itself.
    showProgressCancellation.CancelAndReload();
    downloadingAnimationCts.Cancel();
    isShowingLoad = false;
    downloadingQueue.clear();
    if (loadingUI)
        loadingUI->HideScreen();
}

void LoadingUIController::ShowLoadingBar() {
    if (lockCounter > 0)
        return;
    isShowingLoad = true;
    if (loadingUI)
        loadingUI->ResetProgress();
}

void LoadingUIController::HideLoadingBar() {
    if (lockCounter <= 0) {
        Engine::Debug::LogError("Попытка скрыть загрузку когда LoadingScreen не был показан");
        return;
    }
    isShowingLoad = false;
    // Downloads reported while isShowingLoad was set were only queued, so their loop starts here.
    if (HasDownload())
        StartDownloadReports();
    else if (loadingUI)
        loadingUI->HideProgress();
}

void LoadingUIController::SetProgress(float progress01) {
    if (lockCounter <= 0) {
        Engine::Debug::LogError("Попытка обновить загрузку когда LoadingScreen не был показан");
        return;
    }
    if (loadingUI && loadingUI->LoadingBar())
        loadingUI->LoadingBar()->SetProgress(progress01);
}

Engine::Task<void> LoadingUIController::AnimateProgress(float progress01, Engine::CancellationToken token) {
    if (lockCounter <= 0) {
        Engine::Debug::LogError("Попытка показать анимацию загрузки когда LoadingScreen не был показан");
        return Completed();
    }
    if (!loadingUI)
        return Completed();
    return loadingUI->AnimateLoadingProgress(progress01, std::move(token));
}

Engine::Task<void> LoadingUIController::AnimateFakeProgress(Engine::CancellationToken token) {
    if (!loadingUI)
        return Completed();
    return loadingUI->AnimateLoadingProgress(settings->AnimatedProgress(), std::move(token));
}

void LoadingUIController::UpdateText(const std::string& message) {
    if (loadingUI)
        loadingUI->ShowProgress(message);
}

std::shared_ptr<ILoadingSegment> LoadingUIController::GetLoadingSegments() {
    // The default 0.75 gives 75, 12 and 12. Truncation makes the sum 99, but the split divides by
    // that real sum, so the last part still ends at 1.
    const int first = static_cast<int>(settings->AnimatedProgress() * 100.0f);
    const int rest = (100 - first) / 2;
    return SplitSequential({first, rest, rest});
}

bool LoadingUIController::HasDownload() const {
    return FirstDownload() != nullptr;
}

const DownloadQueueItem* LoadingUIController::FirstDownload() const {
    auto found = std::find_if(downloadingQueue.begin(), downloadingQueue.end(), IsReportable);
    return found == downloadingQueue.end() ? nullptr : &*found;
}

void LoadingUIController::Report(Engine::Content::ContentHandle handle, Engine::CancellationToken token) {
    if (lockCounter <= 0 || !handle.IsValid() || handle.IsDone() || token.IsCancellationRequested())
        return;
    DownloadQueueItem item(std::move(handle), std::move(token));
    const DownloadQueueComparator sameHandle;
    if (std::any_of(downloadingQueue.begin(), downloadingQueue.end(),
                    [&](const DownloadQueueItem& queued) { return sameHandle(queued, item); }))
        return;
    downloadingQueue.push_back(std::move(item));
    if (!isShowingLoad)
        StartDownloadReports();
}

void LoadingUIController::Drop(const DownloadQueueItem& item) {
    const DownloadQueueComparator sameHandle;
    std::erase_if(downloadingQueue,
                  [&](const DownloadQueueItem& queued) { return sameHandle(queued, item); });
}

void LoadingUIController::StartDownloadReports() {
    // Forget lets the loop run unawaited; the shared pointer it is given keeps the controller
    // alive across its waits.
    ReportDownloads(shared_from_this()).Forget();
}

// One loop at a time: a new one cancels the one before it, which empties the queue as it leaves.
Engine::Task<void> LoadingUIController::ReportDownloads(std::shared_ptr<LoadingUIController> self) {
    if (!self->showProgressCancellation.IsValid())
        co_return; // disposed with the container
    self->downloadingAnimationCts.CancelAndReload();
    // Both tokens are taken once: a later reload puts new tokens in the sources, and this loop
    // must still see the cancellation of its own.
    const Engine::CancellationToken loopToken = self->downloadingAnimationCts.Token();
    const Engine::CancellationToken screenToken = self->showProgressCancellation.Token();
    while (!loopToken.IsCancellationRequested()) {
        const DownloadQueueItem* first = self->FirstDownload();
        if (first == nullptr)
            break;
        // The item is passed by value: first points into the vector and would dangle if the queue
        // grew or was cleared during the wait.
        co_await ReportDownload(self, *first, loopToken, screenToken);
    }
    self->downloadingQueue.clear();
}

Engine::Task<void> LoadingUIController::ReportDownload(std::shared_ptr<LoadingUIController> self,
                                                       DownloadQueueItem item,
                                                       Engine::CancellationToken loopToken,
                                                       Engine::CancellationToken screenToken) {
    // Any of the three ends the waits: the reporter's own token, a newer loop or the release of
    // the screen.
    Engine::CancellationTokenSource linked =
        Engine::CancellationTokenSource::CreateLinkedTokenSource({item.second, loopToken, screenToken});
    const Engine::CancellationToken token = linked.Token();
    const Engine::Content::ContentHandle& handle = item.first;
    // The size is known once the download has started; a download that ends (or whose handle is let go)
    // before that has nothing to report.
    auto running = [&handle] {
        return handle.IsValid() && !handle.IsDone();
    };
    while (running() &&
           self->floatComparer->Equals(static_cast<float>(handle.GetDownloadStatus().TotalBytes), 0.0f))
        co_await Engine::NextFrame(token);
    if (running()) {
        // Bytes present when reporting starts are left out of both numbers: with 30 of 100 already
        // there, 65 downloaded is shown as 35 of 70.
        const std::int64_t offset = handle.GetDownloadStatus().DownloadedBytes;
        while (running() && !token.IsCancellationRequested()) {
            const Engine::Content::DownloadStatus status = handle.GetDownloadStatus();
            if (std::exception_ptr error = handle.OperationException())
                std::rethrow_exception(error);
            if (self->loadingUI)
                self->loadingUI->Report(status.DownloadedBytes - offset, status.TotalBytes - offset);
            bool cancelled = false;
            try {
                co_await Engine::NextFrame(token);
            } catch (const Engine::OperationCanceledException&) {
                // Cancellation only leaves the loop here, so Drop still runs and, if just this
                // item's token was cancelled, ReportDownloads goes on to the next item.
                cancelled = true;
            }
            if (cancelled)
                break;
        }
    }
    self->Drop(item);
}

void LoadingUIController::Dispose() {
    // Neither source is reloaded, so a later ReportDownloads finds the screen's source invalid and
    // returns at once.
    downloadingAnimationCts.Cancel();
    showProgressCancellation.Cancel();
}

} // namespace Game::Loading
