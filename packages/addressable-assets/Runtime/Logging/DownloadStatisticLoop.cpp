/*
 * Samples a running download once per frame and logs it at intervals. The loop writes byte count
 * and percentage into a statistic object it shares with its caller, and the logger reads them from
 * there. AssetDownloadRequest starts it without awaiting it and logs the closing figures itself.
 */
#include "packages/addressable-assets/Runtime/Logging/DownloadStatisticLoop.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "packages/addressable-assets/Runtime/Logging/AddressableDownloadStatistic.h"
#include "packages/addressable-assets/Runtime/Logging/IAddressableLogger.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"

namespace Kelmora::AddressableAssets::Logging {

Engine::Task<void> DownloadStatisticLoop::ReportDownloadStatistic(
    std::shared_ptr<Settings::AddressableSettings> settings, std::shared_ptr<IAddressableLogger> logger,
    std::shared_ptr<AddressableDownloadStatistic> statistic, Engine::Content::ContentHandle handle,
    Engine::CancellationToken token) {
    if (!settings->collectStatistic)
        co_return;
    float countdown = settings->sendStatisticDelay;
    while (true) {
        try {
            co_await Engine::Yield(Engine::PlayerLoopTiming::Update, token);
        } catch (const Engine::OperationCanceledException&) {
            co_return;
        }
        // Tested after the wait and before the handle is read, because the caller may have
        // released it meanwhile.
        if (handle.IsDone())
            co_return;
        statistic->SetDownloadedBytes(handle.GetDownloadStatus().DownloadedBytes);
        statistic->SetOperationPercentComplete(handle.PercentComplete());
        countdown -= Engine::Time::unscaledDeltaTime();
        // Time past zero is dropped: with a delay of 1 and frames of 0.4 s the countdown runs 0.6,
        // 0.2, -0.2, logs, and restarts at 1.
        if (countdown <= 0.0f) {
            logger->LogDownloadStatistic("Progress download content", *statistic);
            countdown = settings->sendStatisticDelay;
        }
    }
}

} // namespace Kelmora::AddressableAssets::Logging
