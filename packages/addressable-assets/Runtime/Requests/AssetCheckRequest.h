/*
 * Declares a pooled yes-or-no query for a single key. A request is spawned with its key, sent, and
 * then cleared or disposed; the query handle lives in the request between those calls.
 */
#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/IPoolable.h"
#include "engine/di/PlaceholderFactory.h"
#include "packages/addressable-assets/Runtime/Requests/IAddressableRequest.h"

#include <memory>
#include <string>

namespace Kelmora::AddressableAssets::Requests {

// Whether the content system finds at least one resource location for a key. Pooled: disposing
// releases the location query and returns the request to its pool.
class AssetCheckRequest final : public IAddressableRequest<bool>,
                                public Engine::IDisposable,
                                public Engine::DI::IPoolable<std::string> {
public:
    class Factory : public Engine::DI::PlaceholderFactory<std::shared_ptr<AssetCheckRequest>, std::string> {};

    Engine::Task<bool> SendAsync(Engine::CancellationToken token) override;
    // Releases the query and returns the wait on its handle, but keeps the key and the pool, so
    // the request can be sent again.
    Engine::Task<void> ClearAsync(Engine::CancellationToken token) override;
    void Dispose() override;
    // Only the key is dropped here; Dispose has released the handle before it despawns.
    void OnDespawned() override { guid.clear(); }
    void OnSpawned(std::string key, Engine::DI::IMemoryPool& from) override;

private:
    // Set by OnSpawned and empty while the request lies in the pool.
    std::string guid;
    Engine::Content::ContentHandleOf<Engine::Content::Locations> handle;
    // Not owned. Null before the first spawn and again once Dispose has run, which marks the
    // request as already returned.
    Engine::DI::IMemoryPool* pool = nullptr;
};

} // namespace Kelmora::AddressableAssets::Requests

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::AssetCheckRequest,
                 "Kelmora.AddressableAssets.Requests.AssetCheckRequest")
ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::AssetCheckRequest::Factory,
                 "Kelmora.AddressableAssets.Requests.AssetCheckRequest.Factory")
