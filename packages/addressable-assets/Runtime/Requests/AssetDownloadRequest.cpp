/*
 * Runs a download in two steps: a query turns the keys into locations, then the dependencies of
 * those locations are downloaded. SendAsync drives both steps and releases their handles, while
 * Download does the second step with its statistics and progress report. The statistic object is
 * shared with the reporting loop, and ClearAsync uses its presence to decide whether a failure
 * line is due. OnSpawned must run before SendAsync, since it supplies the keys.
 */
#include "packages/addressable-assets/Runtime/Requests/AssetDownloadRequest.h"

#include "engine/core/Exceptions.h"
#include "packages/addressable-assets/Runtime/IDownloadReport.h"
#include "packages/addressable-assets/Runtime/Logging/AddressableDownloadStatistic.h"
#include "packages/addressable-assets/Runtime/Logging/DownloadStatisticLoop.h"
#include "packages/addressable-assets/Runtime/Logging/IAddressableLogger.h"
#include "packages/addressable-assets/Runtime/Requests/ContentHandles.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"

#include <algorithm>
#include <cmath>

namespace Kelmora::AddressableAssets::Requests {

using Engine::Content::ContentSystem;

AssetDownloadRequest::AssetDownloadRequest(std::shared_ptr<Settings::AddressableSettings> settings,
                                           std::shared_ptr<Logging::IAddressableLogger> logger)
    : settings(std::move(settings)), logger(std::move(logger)) {
    // The members are tested, not the parameters of the same name, which have been moved from by
    // now.
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
    if (!this->logger)
        throw Engine::ArgumentNullException("logger");
}

void AssetDownloadRequest::OnSpawned(std::vector<std::string> spawnKeys, std::shared_ptr<IDownloadReport> report,
                                     Engine::DI::IMemoryPool& from) {
    cts.CancelAndReload();
    keys = std::move(spawnKeys);
    progress = std::move(report);
    pool = &from;
    // The attempt count belongs to one spawn; repeated SendAsync calls go on counting.
    retry = 0;
    downloadStatistic.reset();
    // Keeps the first occurrence of each key in order: a, b, a becomes a, b. The location query
    // still gets the full list. The loop only appends, so it relies on OnDespawned having emptied
    // the list.
    for (const std::string& key : keys)
        if (std::find(aggregatedKeys.begin(), aggregatedKeys.end(), key) == aggregatedKeys.end())
            aggregatedKeys.push_back(key);
}

void AssetDownloadRequest::OnDespawned() {
    keys.clear();
    progress.reset();
    flatLocations.clear();
    aggregatedKeys.clear();
}

Engine::Task<bool> AssetDownloadRequest::SendAsync(Engine::CancellationToken token) {
    cts.CancelAndReload({token});
    // Without this, an attempt that fails in the location query would let ClearAsync log the
    // statistic of the attempt before it.
    downloadStatistic.reset();
    bool result = false;
    try {
        resourceHandle = ContentSystem::LoadResourceLocationsAsync(keys, Engine::Content::MergeMode::Union);
        Engine::Content::Locations locations = co_await resourceHandle.ToTask(cts.Token());
        result = co_await Download(std::move(locations), token);
    } catch (...) {
        // Releases whatever was started, then passes the error on to the caller. If the query
        // failed, no download was started in this attempt.
        ReleaseHandles();
        throw;
    }
    ReleaseHandles();
    co_return result;
}

Engine::Task<bool> AssetDownloadRequest::Download(Engine::Content::Locations locations,
                                                  Engine::CancellationToken token) {
    // Raised before the statistic is built, so the first download after a spawn carries 1. An
    // attempt that fails in the location query is not counted.
    ++retry;
    if (settings->collectStatistic) {
        // Must come before the download call below, which moves the locations away.
        downloadStatistic =
            Logging::AddressableDownloadStatistic::FromLocations(aggregatedKeys, locations, flatLocations, retry);
        logger->LogDownloadStatistic("Start download content", *downloadStatistic);
        downloadStatistic->Start();
    }
    downloadingHandle = ContentSystem::DownloadDependenciesAsync(std::move(locations), false);
    // A download that is done at once skips the loop, the progress report and the wait, but still
    // gets its finish line.
    if (!downloadingHandle.IsDone()) {
        if (downloadStatistic)
            Logging::DownloadStatisticLoop::ReportDownloadStatistic(settings, logger, downloadStatistic,
                                                                    downloadingHandle, token)
                .Forget();
        // With a token that has already ended there is no report and no wait; the result is then
        // read from the handle as it stands.
        if (!token.IsCancellationRequested()) {
            if (progress)
                progress->Report(downloadingHandle, token);
            co_await downloadingHandle.ToTask(token);
        }
    }
    // The status is read only from a handle that is done and still valid.
    const bool succeeded = downloadingHandle.IsDone() && downloadingHandle.IsValid() &&
                           downloadingHandle.Status() == Engine::Content::ContentOperationStatus::Succeeded;
    // Has to run before SendAsync releases the handles, because it reads the final byte count from
    // the download handle.
    Finish();
    co_return succeeded;
}

// Takes the last figures itself, since the loop stops without sampling once the handle is done. It
// also runs when the download ended without success, but not when the wait threw.
void AssetDownloadRequest::Finish() {
    if (!settings->collectStatistic || !downloadStatistic)
        return;
    downloadStatistic->SetDownloadedBytes(downloadingHandle.GetDownloadStatus().DownloadedBytes);
    downloadStatistic->SetOperationPercentComplete(downloadingHandle.PercentComplete());
    downloadStatistic->Stop();
    logger->LogDownloadStatistic("Finish download content", *downloadStatistic);
}

void AssetDownloadRequest::ReleaseHandles() {
    ContentHandles::ReleaseIfValid(resourceHandle);
    ContentHandles::ReleaseIfValid(downloadingHandle);
}

// The cancel ends a location query still waiting on the internal token. No failure line is written
// when statistics are off or the attempt never reached the download step, as there is no statistic
// then.
Engine::Task<void> AssetDownloadRequest::ClearAsync(Engine::CancellationToken token) {
    cts.Cancel();
    if (settings->collectStatistic && downloadStatistic) {
        downloadStatistic->Stop();
        logger->LogDownloadStatistic("Fail download content", *downloadStatistic);
    }
    return ContentHandles::WaitWhileValid({resourceHandle, downloadingHandle}, std::move(token));
}

void AssetDownloadRequest::Dispose() {
    if (pool != nullptr) {
        // Clearing the member first makes a second Dispose skip the pool and only cancel.
        Engine::DI::IMemoryPool* from = pool;
        pool = nullptr;
        from->Despawn(this);
    }
    cts.Cancel();
}

} // namespace Kelmora::AddressableAssets::Requests
