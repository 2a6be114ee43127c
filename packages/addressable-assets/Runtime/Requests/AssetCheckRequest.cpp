/*
 * Answers whether a key has resource locations by running a location query. OnSpawned supplies the
 * key and the pool, SendAsync runs the query and leaves its handle held, and ClearAsync or Dispose
 * releases it.
 */
#include "packages/addressable-assets/Runtime/Requests/AssetCheckRequest.h"

#include "packages/addressable-assets/Runtime/Requests/ContentHandles.h"

namespace Kelmora::AddressableAssets::Requests {

void AssetCheckRequest::OnSpawned(std::string key, Engine::DI::IMemoryPool& from) {
    guid = std::move(key);
    pool = &from;
}

Engine::Task<bool> AssetCheckRequest::SendAsync(Engine::CancellationToken token) {
    using Engine::Content::ContentSystem;
    handle = ContentSystem::LoadResourceLocationsAsync({guid}, Engine::Content::MergeMode::Union);
    Engine::Content::Locations locations = co_await handle.ToTask(token);
    // A query that succeeds but finds nothing gives false.
    co_return handle.Status() == Engine::Content::ContentOperationStatus::Succeeded && !locations.empty();
}

Engine::Task<void> AssetCheckRequest::ClearAsync(Engine::CancellationToken token) {
    ContentHandles::ReleaseIfValid(handle);
    return ContentHandles::WaitWhileValid({handle}, std::move(token));
}

void AssetCheckRequest::Dispose() {
    ContentHandles::ReleaseIfValid(handle);
    if (pool != nullptr) {
        // The member is emptied before Despawn, so a second Dispose does not return the request
        // twice. A request that was never spawned only releases its handle.
        Engine::DI::IMemoryPool* from = pool;
        pool = nullptr;
        from->Despawn(this);
    }
}

} // namespace Kelmora::AddressableAssets::Requests
