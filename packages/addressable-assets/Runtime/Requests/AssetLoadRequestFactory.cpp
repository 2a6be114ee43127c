/*
 * Builds load requests for a fixed asset type, using a container it does not keep alive.
 */
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/addressable-assets/Runtime/HandleMemoryCache.h"
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequest.h"

namespace Kelmora::AddressableAssets::Requests {

std::shared_ptr<AssetLoadRequest> AssetLoadRequestFactory::Create() const {
    // The locked pointer holds the container until Instantiate returns. The type is passed
    // explicitly; the cache comes from the container.
    std::shared_ptr<Engine::DI::DiContainer> owner = container.lock();
    if (!owner)
        throw Engine::ObjectDisposedException("AssetLoadRequestFactory");
    return owner->Instantiate<AssetLoadRequest>(type);
}

} // namespace Kelmora::AddressableAssets::Requests
