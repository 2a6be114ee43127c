/*
 * Declares the downloader that the container supplies for IAssetDownloader, built from a client
 * and two request factories. Callers either ask whether keys need a download or start one, for a
 * single key or a list. Each call takes its request from the factory for that operation and
 * returns a task. That task works on its own copy of the client pointer, so a started run does not
 * read this object again.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/addressable-assets/Runtime/IAssetDownloader.h"
#include "packages/addressable-assets/Runtime/Requests/AssetDownloadRequest.h"
#include "packages/addressable-assets/Runtime/Requests/ShouldDownloadAssetRequest.h"

namespace Kelmora::AddressableAssets::Client {
// A forward declaration is enough here because the class holds only a shared pointer; the source
// file includes the full interface to call it.
class IAddressableClient;
}

namespace Kelmora::AddressableAssets {

// Runs download-size checks and downloads through the client, each with a pooled request that is
// disposed (back to its pool) when the run is over, successful or not.
class AddressableAssetDownloader final : public IAssetDownloader {
public:
    using Interfaces = Engine::DI::Interfaces<IAssetDownloader>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Client::IAddressableClient>,
                                      std::shared_ptr<Requests::ShouldDownloadAssetRequest::Factory>,
                                      std::shared_ptr<Requests::AssetDownloadRequest::Factory>>;
    // The parameters match the Inject list in type and order, so change both together.
    AddressableAssetDownloader(std::shared_ptr<Client::IAddressableClient> client,
                               std::shared_ptr<Requests::ShouldDownloadAssetRequest::Factory> checks,
                               std::shared_ptr<Requests::AssetDownloadRequest::Factory> downloads);

    Engine::Task<bool> IsRequiredDownloadAsync(std::string key, Engine::CancellationToken token) override;
    Engine::Task<bool> IsRequiredDownloadAsync(std::vector<std::string> keys, Engine::CancellationToken token) override;
    // Gives the whole response, where the check above gives only its bool.
    Engine::Task<Responses::AddressableResponse<bool>> DownloadAsync(
        std::string key, Engine::CancellationToken token, std::shared_ptr<IDownloadReport> progress) override;
    Engine::Task<Responses::AddressableResponse<bool>> DownloadAsync(
        std::vector<std::string> keys, Engine::CancellationToken token,
        std::shared_ptr<IDownloadReport> progress) override;

private:
    std::shared_ptr<Client::IAddressableClient> client;
    std::shared_ptr<Requests::ShouldDownloadAssetRequest::Factory> checks;
    std::shared_ptr<Requests::AssetDownloadRequest::Factory> downloads;
};

} // namespace Kelmora::AddressableAssets

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::AddressableAssetDownloader,
                 "Kelmora.AddressableAssets.AddressableAssetDownloader")
