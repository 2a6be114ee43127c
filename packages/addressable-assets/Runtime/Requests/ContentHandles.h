#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/core/CancellationToken.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace Kelmora::AddressableAssets::Requests {

// The handle steps the requests share.
class ContentHandles {
public:
    // Releases the handle only when it is still valid.
    static void ReleaseIfValid(Engine::Content::ContentHandle& handle);
    // Tests once per frame update until none of the handles is valid or the token ends (then
    // OperationCanceledException).
    static Engine::Task<void> WaitWhileValid(std::vector<Engine::Content::ContentHandle> handles,
                                             Engine::CancellationToken token);
};

} // namespace Kelmora::AddressableAssets::Requests
