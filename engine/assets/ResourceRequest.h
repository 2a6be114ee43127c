#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

#include <memory>

namespace Engine {

// An asynchronous resources load (Resources::LoadAsync): done in a later frame, with the asset or null
// when there is no such resource. A malformed file ends it with that error and no asset.
class ResourceRequest : public AsyncOperation {
public:
    const std::shared_ptr<Object>& asset() const { return asset_; }
    void SetAsset(std::shared_ptr<Object> asset) { asset_ = std::move(asset); }

private:
    std::shared_ptr<Object> asset_;
};

} // namespace Engine
