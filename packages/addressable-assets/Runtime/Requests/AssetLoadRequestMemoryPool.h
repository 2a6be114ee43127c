#pragma once

#include "engine/di/MemoryPool.h"
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequest.h"

#include <memory>
#include <string>

namespace Kelmora::AddressableAssets::Requests {

class AssetLoadRequestFactory;

// The pool of one asset type's load requests: spawning writes the key, the report and the report flag
// into the request, despawning forgets the key and the report.
class AssetLoadRequestMemoryPool final
    : public Engine::DI::MemoryPool<std::shared_ptr<AssetLoadRequest>, std::string, std::shared_ptr<IDownloadReport>,
                                    bool> {
public:
    AssetLoadRequestMemoryPool(Engine::DI::MemoryPoolSettings settings, std::shared_ptr<AssetLoadRequestFactory> factory);

protected:
    void Reinitialize(std::string guid, std::shared_ptr<IDownloadReport> report, bool shouldReport,
                      std::shared_ptr<AssetLoadRequest> request) override;
    void OnDespawned(std::shared_ptr<AssetLoadRequest> request) override { request->Forget(); }
};

} // namespace Kelmora::AddressableAssets::Requests
