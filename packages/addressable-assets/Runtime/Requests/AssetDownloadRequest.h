/*
 * Declares a pooled request that can be sent several times within one spawn. Its state falls into
 * three groups: the injected services live as long as the object, the keys, report and retry count
 * belong to a spawn, and the statistic and the two handles belong to an attempt. OnSpawned and
 * OnDespawned reset the second group, SendAsync the third.
 */
#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/IPoolable.h"
#include "engine/di/Inject.h"
#include "engine/di/PlaceholderFactory.h"
#include "packages/addressable-assets/Runtime/Requests/IAddressableRequest.h"
#include "packages/common/Runtime/ReloadableCancellationTokenSource.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelmora::AddressableAssets {
class IDownloadReport;
}
namespace Kelmora::AddressableAssets::Logging {
class AddressableDownloadStatistic;
class IAddressableLogger;
}
namespace Kelmora::AddressableAssets::Settings {
class AddressableSettings;
}

namespace Kelmora::AddressableAssets::Requests {

// Downloads the dependencies of the keys' resource locations, with download statistics ("Start",
// "Progress", "Finish" and, when cleared after a failure, "Fail download content") and the progress
// report for a download not finished at once. The statistic's key list is the requested keys, each
// once. Both handles are released however an attempt ends. Pooled.
class AssetDownloadRequest final
    : public IAddressableRequest<bool>,
      public Engine::IDisposable,
      public Engine::DI::IPoolable<std::vector<std::string>, std::shared_ptr<IDownloadReport>> {
public:
    class Factory : public Engine::DI::PlaceholderFactory<std::shared_ptr<AssetDownloadRequest>,
                                                          std::vector<std::string>, std::shared_ptr<IDownloadReport>> {
    };
    using Inject = Engine::DI::Inject<std::shared_ptr<Settings::AddressableSettings>,
                                      std::shared_ptr<Logging::IAddressableLogger>>;
    // Throws ArgumentNullException when either argument is null.
    AssetDownloadRequest(std::shared_ptr<Settings::AddressableSettings> settings,
                         std::shared_ptr<Logging::IAddressableLogger> logger);

    // True only when the download operation succeeded. Errors from either step are rethrown after
    // the handles are released.
    Engine::Task<bool> SendAsync(Engine::CancellationToken token) override;
    Engine::Task<void> ClearAsync(Engine::CancellationToken token) override;
    void Dispose() override;
    void OnDespawned() override;
    void OnSpawned(std::vector<std::string> spawnKeys, std::shared_ptr<IDownloadReport> report,
                   Engine::DI::IMemoryPool& from) override;

private:
    // Takes the locations by value because it hands them on to the content system.
    Engine::Task<bool> Download(Engine::Content::Locations locations, Engine::CancellationToken token);
    void Finish();
    void ReleaseHandles();

    std::shared_ptr<Settings::AddressableSettings> settings;
    std::shared_ptr<Logging::IAddressableLogger> logger;
    Engine::Content::Locations flatLocations;
    // The spawned keys without repeats, used for the statistic; the query uses `keys`.
    std::vector<std::string> aggregatedKeys;
    // Renewed at each spawn and each attempt; its token guards the wait for the location query.
    Common::ReloadableCancellationTokenSource cts;
    std::vector<std::string> keys;
    // May be null, in which case no progress is reported.
    std::shared_ptr<IDownloadReport> progress;
    // Not owned; null while the request is not spawned through a pool or after Dispose.
    Engine::DI::IMemoryPool* pool = nullptr;
    // Null while statistics are off and until an attempt reaches its download step. Shared,
    // because the reporting loop holds it too.
    std::shared_ptr<Logging::AddressableDownloadStatistic> downloadStatistic;
    Engine::Content::ContentHandleOf<bool> downloadingHandle;
    Engine::Content::ContentHandleOf<Engine::Content::Locations> resourceHandle;
    // Number of download steps begun since the last spawn.
    int retry = 0;
};

} // namespace Kelmora::AddressableAssets::Requests

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::AssetDownloadRequest,
                 "Kelmora.AddressableAssets.Requests.AssetDownloadRequest")
ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::AssetDownloadRequest::Factory,
                 "Kelmora.AddressableAssets.Requests.AssetDownloadRequest.Factory")
