#pragma once

#include "engine/content/AssetType.h"
#include "engine/content/ContentHandle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/addressable-assets/Runtime/Requests/IAddressableRequest.h"

#include <memory>
#include <string>

namespace Kelmora::AddressableAssets {
class HandleMemoryCache;
class IDownloadReport;
}

namespace Kelmora::AddressableAssets::Requests {

// Loads the asset of one key as the request's asset type, sharing one content-system load per key
// through the handle cache: a key already cached is awaited (without the token) instead of loaded
// again; a new load is cached at once, before it is awaited. Clearing removes and releases the cached
// handle only when it is the one this request's last attempt started or awaited, so a newer load
// cached meanwhile by another request stays. With `shouldReport`, a load that needs a download is told
// to the report. Requests come from the pool manager's pool of their type.
class AssetLoadRequest final : public IAddressableRequest<std::shared_ptr<Engine::Object>> {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<HandleMemoryCache>, const Engine::Content::AssetType*>;
    AssetLoadRequest(std::shared_ptr<HandleMemoryCache> handleCache, const Engine::Content::AssetType* type);

    Engine::Task<std::shared_ptr<Engine::Object>> SendAsync(Engine::CancellationToken token) override;
    Engine::Task<void> ClearAsync(Engine::CancellationToken token) override;
    // The asset type's full name.
    std::string ResultTypeName() const override { return type->FullName(); }

    const Engine::Content::AssetType& Type() const { return *type; }
    const std::string& Guid() const { return guid; }
    // Pool side.
    void Reset(std::string key, std::shared_ptr<IDownloadReport> report, bool reportLoad);
    void Forget();

private:
    static Engine::Task<void> ReportDownload(std::string key, std::shared_ptr<IDownloadReport> report,
                                             Engine::Content::ContentHandle loadHandle,
                                             Engine::CancellationToken token);

    std::shared_ptr<HandleMemoryCache> handleCache;
    const Engine::Content::AssetType* type;
    std::string guid;
    std::shared_ptr<IDownloadReport> downloadReport;
    bool shouldReport = false;
    Engine::Content::ContentHandle attemptHandle;
};

} // namespace Kelmora::AddressableAssets::Requests

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::AssetLoadRequest,
                 "Kelmora.AddressableAssets.Requests.AssetLoadRequest")
