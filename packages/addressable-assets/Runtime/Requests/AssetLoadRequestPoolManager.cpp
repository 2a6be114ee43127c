/*
 * Hands out load requests from one pool per asset type, creating each pool on first use.
 * GetRequest and ReturnRequest both go through PoolOf, so a request finds its way back by the type
 * it carries.
 */
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestPoolManager.h"

#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestFactory.h"
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestMemoryPool.h"

namespace Kelmora::AddressableAssets::Requests {

AssetLoadRequestPoolManager::AssetLoadRequestPoolManager(std::weak_ptr<Engine::DI::DiContainer> instantiator,
                                                         Engine::DI::MemoryPoolSettings settings)
    : instantiator(std::move(instantiator)), settings(settings) {}

AssetLoadRequestPoolManager::~AssetLoadRequestPoolManager() = default;

AssetLoadRequestMemoryPool& AssetLoadRequestPoolManager::PoolOf(const Engine::Content::AssetType& type) {
    // Pools are keyed by the address of the type object, not by its name. The object must
    // therefore outlive the manager and the requests, which keep the same pointer.
    auto found = pools.find(&type);
    if (found == pools.end()) {
        auto factory = std::make_shared<AssetLoadRequestFactory>(instantiator, type);
        found = pools.emplace(&type, std::make_shared<AssetLoadRequestMemoryPool>(settings, factory)).first;
    }
    return *found->second;
}

std::shared_ptr<AssetLoadRequest> AssetLoadRequestPoolManager::GetRequest(
    const Engine::Content::AssetType& type, std::string guid, std::shared_ptr<IDownloadReport> downloadReport,
    bool shouldReport) {
    return PoolOf(type).Spawn(std::move(guid), std::move(downloadReport), shouldReport);
}

void AssetLoadRequestPoolManager::ReturnRequest(const std::shared_ptr<AssetLoadRequest>& request) {
    // Type() refers to the very object the pool was created with, so this lookup hits the pool the
    // request came from.
    PoolOf(request->Type()).Despawn(request);
}

int AssetLoadRequestPoolManager::IdleCount(const Engine::Content::AssetType& type) const {
    auto found = pools.find(&type);
    // Asking about a type that was never requested gives 0 and creates no pool.
    return found == pools.end() ? 0 : found->second->NumInactive();
}

void AssetLoadRequestPoolManager::Dispose() {
    // Each pool is cleared before the map lets go of it.
    for (auto& [type, pool] : pools)
        pool->Clear();
    pools.clear();
}

} // namespace Kelmora::AddressableAssets::Requests
