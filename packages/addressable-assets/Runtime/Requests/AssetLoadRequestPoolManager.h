#pragma once

#include "engine/content/AssetType.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/Fwd.h"
#include "engine/di/Inject.h"
#include "engine/di/MemoryPoolSettings.h"

#include <map>
#include <memory>
#include <string>

namespace Kelmora::AddressableAssets {
class IDownloadReport;
}

namespace Kelmora::AddressableAssets::Requests {

class AssetLoadRequest;
class AssetLoadRequestMemoryPool;

// One pool of load requests per asset type, each made on the first request of its type and kept.
class AssetLoadRequestPoolManager final : public Engine::IDisposable {
public:
    using Inject = Engine::DI::Inject<std::weak_ptr<Engine::DI::DiContainer>, Engine::DI::MemoryPoolSettings>;
    AssetLoadRequestPoolManager(std::weak_ptr<Engine::DI::DiContainer> instantiator,
                                Engine::DI::MemoryPoolSettings settings);
    ~AssetLoadRequestPoolManager() override;

    std::shared_ptr<AssetLoadRequest> GetRequest(const Engine::Content::AssetType& type, std::string guid,
                                                 std::shared_ptr<IDownloadReport> downloadReport, bool shouldReport);
    template <class T>
    std::shared_ptr<AssetLoadRequest> GetRequest(std::string guid, std::shared_ptr<IDownloadReport> downloadReport,
                                                 bool shouldReport) {
        return GetRequest(Engine::Content::AssetType::Of<T>(), std::move(guid), std::move(downloadReport),
                          shouldReport);
    }
    // Despawns the request into its type's pool.
    void ReturnRequest(const std::shared_ptr<AssetLoadRequest>& request);

    // The idle requests of a type's pool (0 before its first request), for tests.
    int IdleCount(const Engine::Content::AssetType& type) const;

    void Dispose() override;

private:
    AssetLoadRequestMemoryPool& PoolOf(const Engine::Content::AssetType& type);

    std::weak_ptr<Engine::DI::DiContainer> instantiator;
    Engine::DI::MemoryPoolSettings settings;
    std::map<const Engine::Content::AssetType*, std::shared_ptr<AssetLoadRequestMemoryPool>> pools;
};

} // namespace Kelmora::AddressableAssets::Requests

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::AssetLoadRequestPoolManager,
                 "Kelmora.AddressableAssets.Requests.AssetLoadRequestPoolManager")
