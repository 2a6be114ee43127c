#include "packages/asset-loader/AddressableAssetLoader.h"

#include "engine/assets/TemplateRoot.h"
#include "packages/addressable-assets/Runtime/Client/IAddressableClient.h"
#include "packages/addressable-assets/Runtime/Exceptions/InvalidGuidAddressableException.h"
#include "packages/addressable-assets/Runtime/IAssetDownloader.h"
#include "packages/addressable-assets/Runtime/IDownloadReport.h"
#include "packages/addressable-assets/Runtime/Logging/IAddressableLogger.h"
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestPoolManager.h"

namespace Kelmora::AssetLoader {

using AddressableAssets::Exceptions::InvalidGuidAddressableException;
using Asset = std::shared_ptr<Engine::Object>;
using Engine::Content::AssetType;

AddressableAssetLoader::AddressableAssetLoader(
    std::shared_ptr<AddressableAssets::Requests::AssetCheckRequest::Factory> checks,
    std::shared_ptr<AddressableAssets::Client::IAddressableClient> client,
    std::shared_ptr<AddressableAssets::IDownloadReport> downloadReport,
    std::shared_ptr<AddressableAssets::IAssetDownloader> downloader,
    std::shared_ptr<AddressableAssets::Requests::AssetLoadRequestPoolManager> pools,
    std::shared_ptr<AddressableAssets::Logging::IAddressableLogger> logger)
    : parts{std::move(checks), std::move(client), std::move(downloadReport),
            std::move(downloader), std::move(pools), std::move(logger)} {
    if (!parts.downloadReport)
        throw Engine::ArgumentNullException("downloadReport");
}

void AddressableAssetLoader::Parts::LogMissing(const std::string& guid) const {
    if (logger)
        logger->LogError("<b>Object " + guid + " is not addressable or addressable asset is missing</b>");
}

Engine::Task<Asset> AddressableAssetLoader::LoadErasedAsync(const AssetType& type, std::string guid,
                                                            Engine::CancellationToken token) {
    return LoadLogged(parts, &type, std::move(guid), std::move(token));
}

Engine::Task<std::pair<bool, Asset>> AddressableAssetLoader::SafeLoadErasedAsync(const AssetType& type,
                                                                                 std::string guid,
                                                                                 Engine::CancellationToken token) {
    return SafeLoad(parts, &type, std::move(guid), std::move(token));
}

Engine::Task<bool> AddressableAssetLoader::HasAsset(std::string guid, Engine::CancellationToken token) {
    return Check(parts, std::move(guid), std::move(token));
}

Engine::Task<Asset> AddressableAssetLoader::LoadLogged(Parts parts, const AssetType* type, std::string path,
                                                       Engine::CancellationToken token) {
    try {
        Asset loaded = co_await Load(parts, type, path, std::move(token));
        co_return loaded;
    } catch (const InvalidGuidAddressableException&) {
        parts.LogMissing(path);
        throw;
    }
}

Engine::Task<std::pair<bool, Asset>> AddressableAssetLoader::SafeLoad(Parts parts, const AssetType* type,
                                                                      std::string path,
                                                                      Engine::CancellationToken token) {
    try {
        Asset loaded = co_await Load(parts, type, path, std::move(token));
        co_return std::pair<bool, Asset>(true, std::move(loaded));
    } catch (const InvalidGuidAddressableException&) {
        parts.LogMissing(path);
    }
    co_return std::pair<bool, Asset>(false, nullptr);
}

Engine::Task<Asset> AddressableAssetLoader::Load(Parts parts, const AssetType* type, std::string path,
                                                 Engine::CancellationToken token) {
    if (path.empty())
        co_return nullptr;
    if (!type->IsComponent()) {
        Asset asset = co_await Resolve(parts, type, path, std::move(token));
        co_return asset;
    }
    Asset loaded = co_await Resolve(parts, &AssetType::Of<Engine::ObjectTemplate>(), path, std::move(token));
    auto original = std::dynamic_pointer_cast<Engine::ObjectTemplate>(loaded);
    const Engine::TypeInfo* component = type->ComponentInfo();
    if (!original || component == nullptr || !Engine::TemplateRoot::Carries(*original, *component))
        co_return nullptr;
    co_return original;
}

Engine::Task<Asset> AddressableAssetLoader::Resolve(Parts parts, const AssetType* type, std::string path,
                                                    Engine::CancellationToken token) {
    const bool required = co_await parts.downloader->IsRequiredDownloadAsync(path, token);
    if (required)
        co_await parts.downloader->DownloadAsync(path, token, parts.downloadReport);
    std::shared_ptr<AddressableAssets::Requests::AssetLoadRequest> request =
        parts.pools->GetRequest(*type, path, parts.downloadReport, false);
    // A failed request is not given back: the pool makes a new one when one is next needed.
    Asset asset = co_await parts.client->RequestAsync<Asset>(request, std::move(token));
    parts.pools->ReturnRequest(request);
    co_return asset;
}

Engine::Task<bool> AddressableAssetLoader::Check(Parts parts, std::string guid, Engine::CancellationToken token) {
    std::shared_ptr<AddressableAssets::Requests::AssetCheckRequest> request = parts.checks->Create(std::move(guid));
    bool found = false;
    try {
        found = co_await parts.client->RequestAsync<bool>(request, std::move(token));
    } catch (...) {
        request->Dispose();
        throw;
    }
    request->Dispose();
    co_return found;
}

} // namespace Kelmora::AssetLoader
