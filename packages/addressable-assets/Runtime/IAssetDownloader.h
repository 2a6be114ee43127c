/*
 * Declares the asynchronous contract for checking whether content must be fetched and for fetching
 * it. Both operations accept one key or a list of keys and take a cancellation token.
 */
#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/addressable-assets/Runtime/Responses/AddressableResponse.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelmora::AddressableAssets {

// A forward declaration is enough for a shared_ptr parameter; code that calls the report includes
// its header.
class IDownloadReport;

// Tells whether content needs a download, and downloads it with statistics and a progress report.
class IAssetDownloader {
public:
    virtual ~IAssetDownloader() = default;
    // Keys are taken by value here and below, so a coroutine implementation owns them across its
    // suspensions.
    virtual Engine::Task<bool> IsRequiredDownloadAsync(std::string key, Engine::CancellationToken token) = 0;
    virtual Engine::Task<bool> IsRequiredDownloadAsync(std::vector<std::string> keys,
                                                       Engine::CancellationToken token) = 0;
    // The bool comes wrapped in a response that also carries timings and a retry count.
    virtual Engine::Task<Responses::AddressableResponse<bool>> DownloadAsync(
        std::string key, Engine::CancellationToken token, std::shared_ptr<IDownloadReport> progress) = 0;
    virtual Engine::Task<Responses::AddressableResponse<bool>> DownloadAsync(
        std::vector<std::string> keys, Engine::CancellationToken token, std::shared_ptr<IDownloadReport> progress) = 0;
};

} // namespace Kelmora::AddressableAssets

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::IAssetDownloader, "Kelmora.AddressableAssets.IAssetDownloader")
