#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Optional.h"
#include "engine/di/PlaceholderFactory.h"
#include "packages/addressable-assets/Runtime/Requests/IAddressableRequest.h"

#include <memory>
#include <string>
#include <vector>

namespace Kelmora::AddressableAssets::Logging {
class IAddressableLogger;
}

namespace Kelmora::AddressableAssets::Requests {

// Checks the catalogs for updates and, when some have one, updates exactly those and cleans the bundle
// cache. Writes its progress through the content logger when there is one.
class UpdateCatalogsRequest final : public IAddressableRequest<bool>, public Engine::IDisposable {
public:
    class Factory : public Engine::DI::PlaceholderFactory<std::shared_ptr<UpdateCatalogsRequest>> {};
    using Inject = Engine::DI::Inject<Engine::DI::Optional<std::shared_ptr<Logging::IAddressableLogger>>>;
    explicit UpdateCatalogsRequest(std::shared_ptr<Logging::IAddressableLogger> logger);

    Engine::Task<bool> SendAsync(Engine::CancellationToken token) override;
    Engine::Task<void> ClearAsync(Engine::CancellationToken token) override;
    void Dispose() override;

private:
    void Log(const std::string& message) const;

    std::shared_ptr<Logging::IAddressableLogger> logger;
    Engine::Content::ContentHandleOf<std::vector<std::string>> catalogHandler;
    Engine::Content::ContentHandleOf<std::vector<std::string>> updateCatalogsHandler;
};

} // namespace Kelmora::AddressableAssets::Requests

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::UpdateCatalogsRequest,
                 "Kelmora.AddressableAssets.Requests.UpdateCatalogsRequest")
ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::UpdateCatalogsRequest::Factory,
                 "Kelmora.AddressableAssets.Requests.UpdateCatalogsRequest.Factory")
