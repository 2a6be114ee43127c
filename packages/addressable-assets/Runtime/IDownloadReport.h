#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"

namespace Kelmora::AddressableAssets {

// Told that an operation has started fetching content (a dependency download, or a load whose content
// must be fetched). Must not block; the receiver may poll the handle until it is done.
class IDownloadReport {
public:
    virtual ~IDownloadReport() = default;
    virtual void Report(Engine::Content::ContentHandle handle, Engine::CancellationToken token) = 0;
};

} // namespace Kelmora::AddressableAssets

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::IDownloadReport, "Kelmora.AddressableAssets.IDownloadReport")
