#include "packages/addressable-assets/Runtime/Requests/ContentHandles.h"

#include "engine/tasks/Waits.h"

#include <algorithm>
#include <functional>

namespace Kelmora::AddressableAssets::Requests {

void ContentHandles::ReleaseIfValid(Engine::Content::ContentHandle& handle) {
    if (handle.IsValid())
        handle.Release();
}

Engine::Task<void> ContentHandles::WaitWhileValid(std::vector<Engine::Content::ContentHandle> handles,
                                                  Engine::CancellationToken token) {
    std::function<bool()> anyValid = [handles] {
        return std::any_of(handles.begin(), handles.end(), [](const auto& handle) { return handle.IsValid(); });
    };
    if (anyValid())
        co_await Engine::WaitWhile(std::move(anyValid), token);
}

} // namespace Kelmora::AddressableAssets::Requests
