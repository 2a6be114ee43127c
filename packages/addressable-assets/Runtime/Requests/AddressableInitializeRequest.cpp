/*
 * Starts the content system and keeps the handle of that operation. SendAsync does not release it,
 * so ClearAsync or Dispose has to follow.
 */
#include "packages/addressable-assets/Runtime/Requests/AddressableInitializeRequest.h"

#include "engine/content/ContentSystem.h"
#include "packages/addressable-assets/Runtime/Requests/ContentHandles.h"

namespace Kelmora::AddressableAssets::Requests {

Engine::Task<bool> AddressableInitializeRequest::SendAsync(Engine::CancellationToken token) {
    // Stored in the member before the wait, so that ClearAsync and Dispose can still release it
    // when the wait throws. In that case the hook below is left as it was.
    initializeHandle = Engine::Content::ContentSystem::InitializeAsync(false);
    co_await initializeHandle.ToTask(token);
    Engine::Content::ContentSystem::SetFailureHook(nullptr);
    co_return true;
}

Engine::Task<void> AddressableInitializeRequest::ClearAsync(Engine::CancellationToken token) {
    ContentHandles::ReleaseIfValid(initializeHandle);
    return ContentHandles::WaitWhileValid({initializeHandle}, std::move(token));
}

void AddressableInitializeRequest::Dispose() {
    ContentHandles::ReleaseIfValid(initializeHandle);
}

} // namespace Kelmora::AddressableAssets::Requests
