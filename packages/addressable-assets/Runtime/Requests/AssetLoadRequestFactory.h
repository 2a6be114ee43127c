#pragma once

#include "engine/content/AssetType.h"
#include "engine/di/Fwd.h"

#include <memory>

namespace Kelmora::AddressableAssets::Requests {

class AssetLoadRequest;

// Makes the load requests of one asset type through the container, so that the handle cache is
// injected.
class AssetLoadRequestFactory {
public:
    AssetLoadRequestFactory(std::weak_ptr<Engine::DI::DiContainer> container, const Engine::Content::AssetType& type)
        : container(std::move(container)), type(&type) {}

    // Throws ObjectDisposedException once the container is gone.
    std::shared_ptr<AssetLoadRequest> Create() const;

private:
    std::weak_ptr<Engine::DI::DiContainer> container;
    const Engine::Content::AssetType* type;
};

} // namespace Kelmora::AddressableAssets::Requests
