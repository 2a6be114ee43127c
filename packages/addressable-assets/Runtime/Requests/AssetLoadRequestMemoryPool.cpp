/*
 * Connects the engine's generic pool to load requests: the factory makes new ones, and Reset
 * prepares each for its next key.
 */
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestMemoryPool.h"

#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestFactory.h"

namespace Kelmora::AddressableAssets::Requests {

AssetLoadRequestMemoryPool::AssetLoadRequestMemoryPool(Engine::DI::MemoryPoolSettings settings,
                                                       std::shared_ptr<AssetLoadRequestFactory> factory) {
    // The lambda holds its own shared pointer, so the factory lives as long as the pool may need
    // to create requests.
    Configure(settings, [factory] { return factory->Create(); });
}

void AssetLoadRequestMemoryPool::Reinitialize(std::string guid, std::shared_ptr<IDownloadReport> report,
                                              bool shouldReport, std::shared_ptr<AssetLoadRequest> request) {
    request->Reset(std::move(guid), std::move(report), shouldReport);
}

} // namespace Kelmora::AddressableAssets::Requests
