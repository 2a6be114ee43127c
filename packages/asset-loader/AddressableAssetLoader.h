#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "engine/di/Optional.h"
#include "packages/addressable-assets/Runtime/Requests/AssetCheckRequest.h"
#include "packages/asset-loader/IAssetLoader.h"

#include <memory>
#include <string>
#include <utility>

namespace Kelmora::AddressableAssets {
class IAssetDownloader;
class IDownloadReport;
}
namespace Kelmora::AddressableAssets::Client {
class IAddressableClient;
}
namespace Kelmora::AddressableAssets::Logging {
class IAddressableLogger;
}
namespace Kelmora::AddressableAssets::Requests {
class AssetLoadRequestPoolManager;
}

namespace Kelmora::AssetLoader {

// Loads remote content by key: downloads it first when it is not on the device (with the loader's
// download report), then loads it through a pooled load request, so that all loads of a key share one
// load handle in the handle cache. A key no catalog knows is logged as
// "<b>Object K is not addressable or addressable asset is missing</b>". Keeps no state of its own.
class AddressableAssetLoader final : public IAssetLoader {
public:
    using Interfaces = Engine::DI::Interfaces<IAssetLoader>;
    using Inject = Engine::DI::Inject<std::shared_ptr<AddressableAssets::Requests::AssetCheckRequest::Factory>,
                                      std::shared_ptr<AddressableAssets::Client::IAddressableClient>,
                                      std::shared_ptr<AddressableAssets::IDownloadReport>,
                                      std::shared_ptr<AddressableAssets::IAssetDownloader>,
                                      std::shared_ptr<AddressableAssets::Requests::AssetLoadRequestPoolManager>,
                                      Engine::DI::Optional<std::shared_ptr<AddressableAssets::Logging::IAddressableLogger>>>;
    AddressableAssetLoader(std::shared_ptr<AddressableAssets::Requests::AssetCheckRequest::Factory> checks,
                           std::shared_ptr<AddressableAssets::Client::IAddressableClient> client,
                           std::shared_ptr<AddressableAssets::IDownloadReport> downloadReport,
                           std::shared_ptr<AddressableAssets::IAssetDownloader> downloader,
                           std::shared_ptr<AddressableAssets::Requests::AssetLoadRequestPoolManager> pools,
                           std::shared_ptr<AddressableAssets::Logging::IAddressableLogger> logger);

    // Rethrows every failure; a missing key after writing the bold line.
    Engine::Task<std::shared_ptr<Engine::Object>> LoadErasedAsync(const Engine::Content::AssetType& type,
                                                                  std::string guid,
                                                                  Engine::CancellationToken token) override;
    // Whether the content system finds a resource location for the key (of any type).
    virtual Engine::Task<bool> HasAsset(std::string guid, Engine::CancellationToken token);
    // (true, asset) after a load; (false, none) for a missing key, after the bold line; other failures
    // are rethrown.
    template <class T>
    Engine::Task<std::pair<bool, LoadResult<T>>> SafeLoadAsync(std::string guid, Engine::CancellationToken token) {
        return SafeAs<T>(SafeLoadErasedAsync(Engine::Content::AssetType::Of<T>(), std::move(guid), std::move(token)));
    }
    virtual Engine::Task<std::pair<bool, std::shared_ptr<Engine::Object>>> SafeLoadErasedAsync(
        const Engine::Content::AssetType& type, std::string guid, Engine::CancellationToken token);

private:
    struct Parts {
        std::shared_ptr<AddressableAssets::Requests::AssetCheckRequest::Factory> checks;
        std::shared_ptr<AddressableAssets::Client::IAddressableClient> client;
        std::shared_ptr<AddressableAssets::IDownloadReport> downloadReport;
        std::shared_ptr<AddressableAssets::IAssetDownloader> downloader;
        std::shared_ptr<AddressableAssets::Requests::AssetLoadRequestPoolManager> pools;
        std::shared_ptr<AddressableAssets::Logging::IAddressableLogger> logger;
        void LogMissing(const std::string& guid) const;
    };
    static Engine::Task<std::shared_ptr<Engine::Object>> Load(Parts parts, const Engine::Content::AssetType* type,
                                                              std::string path, Engine::CancellationToken token);
    static Engine::Task<std::shared_ptr<Engine::Object>> LoadLogged(Parts parts, const Engine::Content::AssetType* type,
                                                                    std::string path, Engine::CancellationToken token);
    static Engine::Task<std::pair<bool, std::shared_ptr<Engine::Object>>> SafeLoad(
        Parts parts, const Engine::Content::AssetType* type, std::string path, Engine::CancellationToken token);
    static Engine::Task<std::shared_ptr<Engine::Object>> Resolve(Parts parts, const Engine::Content::AssetType* type,
                                                                 std::string path, Engine::CancellationToken token);
    static Engine::Task<bool> Check(Parts parts, std::string guid, Engine::CancellationToken token);
    template <class T>
    static Engine::Task<std::pair<bool, LoadResult<T>>> SafeAs(
        Engine::Task<std::pair<bool, std::shared_ptr<Engine::Object>>> run) {
        std::pair<bool, std::shared_ptr<Engine::Object>> loaded = co_await std::move(run);
        co_return std::pair<bool, LoadResult<T>>(loaded.first,
                                                 Cast<T>(loaded.second, Engine::Content::AssetType::Of<T>().FullName()));
    }

    Parts parts;
};

} // namespace Kelmora::AssetLoader

ENGINE_TYPE_NAME(Kelmora::AssetLoader::AddressableAssetLoader, "Kelmora.AssetLoader.AddressableAssetLoader")
