/*
 * Loads an asset by key, with the handle cache deciding between a new load and one already there.
 * Each attempt records the handle it uses, and ClearAsync compares that record with the cache
 * before it releases anything. The download report runs as a separate task beside the load.
 */
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequest.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/Exceptions.h"
#include "packages/addressable-assets/Runtime/HandleMemoryCache.h"
#include "packages/addressable-assets/Runtime/IDownloadReport.h"
#include "packages/addressable-assets/Runtime/Requests/ContentHandles.h"

namespace Kelmora::AddressableAssets::Requests {

using Engine::Content::ContentHandle;
using Engine::Content::ContentHandleOf;
using Engine::Content::ContentSystem;
using Asset = std::shared_ptr<Engine::Object>;

AssetLoadRequest::AssetLoadRequest(std::shared_ptr<HandleMemoryCache> handleCache,
                                   const Engine::Content::AssetType* type)
    : handleCache(std::move(handleCache)), type(type) {
    if (!this->handleCache)
        throw Engine::ArgumentNullException("handleCache");
    if (type == nullptr)
        throw Engine::ArgumentNullException("type");
}

void AssetLoadRequest::Reset(std::string key, std::shared_ptr<IDownloadReport> report, bool reportLoad) {
    guid = std::move(key);
    downloadReport = std::move(report);
    shouldReport = reportLoad;
    // An empty handle keeps ClearAsync from matching a load of the previous user of this pooled
    // object.
    attemptHandle = {};
}

void AssetLoadRequest::Forget() {
    guid.clear();
    downloadReport.reset();
    attemptHandle = {};
}

Engine::Task<Asset> AssetLoadRequest::SendAsync(Engine::CancellationToken token) {
    if (handleCache->HasHandle(guid)) {
        ContentHandleOf<Asset> stored(handleCache->GetHandle(guid, type->FullName()));
        // Recorded before the wait, so that ClearAsync recognises the shared load as this
        // attempt's own if it fails. No report is started here; that is left to the request that
        // began the load.
        attemptHandle = stored;
        Asset shared = co_await stored.ToTask();
        co_return shared;
    }
    ContentHandleOf<Asset> handle = ContentSystem::LoadAssetAsync(guid, type->ContentType());
    handleCache->CacheHandle(guid, handle, type->FullName());
    attemptHandle = handle;
    // Not awaited, so the size query does not hold up the load.
    if (shouldReport)
        ReportDownload(guid, downloadReport, handle, token).Forget();
    Asset loaded = co_await handle.ToTask(token);
    co_return loaded;
}

Engine::Task<void> AssetLoadRequest::ClearAsync(Engine::CancellationToken token) {
    // Suppose two requests share one failed load. The first to clear removes it, and a third
    // request may then cache a new one; the second finds a different handle and leaves it alone.
    // HasHandle is asked first, so GetHandle runs only for a cached key.
    if (!handleCache->HasHandle(guid) || !(handleCache->GetHandle(guid) == attemptHandle))
        return ContentHandles::WaitWhileValid({}, std::move(token));
    // Copied out before the entry is removed, because it is still needed for the release and the
    // wait.
    ContentHandle handle = handleCache->GetHandle(guid);
    handleCache->RemoveHandle(guid);
    ContentHandles::ReleaseIfValid(handle);
    return ContentHandles::WaitWhileValid({handle}, std::move(token));
}

// Static and with its arguments by value, since the request may go back to its pool and be reset
// while the size query is running.
Engine::Task<void> AssetLoadRequest::ReportDownload(std::string key, std::shared_ptr<IDownloadReport> report,
                                                    ContentHandle loadHandle, Engine::CancellationToken token) {
    ContentHandleOf<std::int64_t> size = ContentSystem::GetDownloadSizeAsync({key});
    std::int64_t bytes = 0;
    try {
        bytes = co_await size.ToTask(token);
    } catch (const Engine::OperationCanceledException&) {
        ContentHandles::ReleaseIfValid(size);
        co_return;
    } catch (...) {
        ContentHandles::ReleaseIfValid(size);
        throw;
    }
    // A size of 0 means there is nothing to download, so no report is made.
    if (bytes > 0 && report)
        report->Report(loadHandle, token);
    ContentHandles::ReleaseIfValid(size);
}

} // namespace Kelmora::AddressableAssets::Requests
