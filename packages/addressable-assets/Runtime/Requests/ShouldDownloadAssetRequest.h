#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/IPoolable.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "engine/di/PlaceholderFactory.h"
#include "packages/addressable-assets/Runtime/Requests/IAddressableRequest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelmora::Logger {
class IClientLogger;
}
namespace Kelmora::AddressableAssets::Client {
class AddressableExceptionInterpreter;
}

namespace Kelmora::AddressableAssets::Requests {

// Whether any of the keys needs a download (more than 0 bytes). A key no catalog knows is skipped with
// an error line, and the size of the others is asked again; none left gives false. Other errors are
// thrown interpreted. At most one size query is held at a time: the previous one is released before
// the next starts, and disposing releases the last. Pooled.
class ShouldDownloadAssetRequest final : public IAddressableRequest<bool>,
                                         public Engine::IDisposable,
                                         public Engine::DI::IPoolable<std::vector<std::string>> {
public:
    class Factory
        : public Engine::DI::PlaceholderFactory<std::shared_ptr<ShouldDownloadAssetRequest>, std::vector<std::string>> {
    };
    using Inject = Engine::DI::Inject<Engine::DI::Optional<std::shared_ptr<Logger::IClientLogger>>,
                                      std::shared_ptr<Client::AddressableExceptionInterpreter>>;
    ShouldDownloadAssetRequest(std::shared_ptr<Logger::IClientLogger> logger,
                               std::shared_ptr<Client::AddressableExceptionInterpreter> interpreter);

    Engine::Task<bool> SendAsync(Engine::CancellationToken token) override;
    Engine::Task<void> ClearAsync(Engine::CancellationToken token) override;
    void Dispose() override;
    void OnDespawned() override { keys.clear(); }
    void OnSpawned(std::vector<std::string> spawnKeys, Engine::DI::IMemoryPool& from) override;

private:
    Engine::Task<std::int64_t> QuerySize(std::vector<std::string> remaining, Engine::CancellationToken token);

    std::shared_ptr<Logger::IClientLogger> logger;
    std::shared_ptr<Client::AddressableExceptionInterpreter> interpreter;
    std::vector<std::string> keys;
    Engine::Content::ContentHandleOf<std::int64_t> downloadHandle;
    Engine::DI::IMemoryPool* pool = nullptr;
};

} // namespace Kelmora::AddressableAssets::Requests

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::ShouldDownloadAssetRequest,
                 "Kelmora.AddressableAssets.Requests.ShouldDownloadAssetRequest")
ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::ShouldDownloadAssetRequest::Factory,
                 "Kelmora.AddressableAssets.Requests.ShouldDownloadAssetRequest.Factory")
