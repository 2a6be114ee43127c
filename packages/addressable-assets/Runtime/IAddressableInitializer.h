#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"

namespace Kelmora::AddressableAssets {

// Initialises the content system and updates its catalogs, each through the content client.
class IAddressableInitializer {
public:
    virtual ~IAddressableInitializer() = default;
    virtual Engine::Task<void> InitializeAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<void> UpdateContentAsync(Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::AddressableAssets

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::IAddressableInitializer,
                 "Kelmora.AddressableAssets.IAddressableInitializer")
