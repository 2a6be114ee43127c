#pragma once

#include "engine/content/ContentHandle.h"
#include "engine/core/IDisposable.h"
#include "engine/core/TypeName.h"
#include "engine/di/PlaceholderFactory.h"
#include "packages/addressable-assets/Runtime/Requests/IAddressableRequest.h"

#include <memory>

namespace Kelmora::AddressableAssets::Requests {

// Initialises the content system, then clears its failed-operation hook, so that from then on failed
// operations reach the engine log only through the package's own lines.
class AddressableInitializeRequest final : public IAddressableRequest<bool>, public Engine::IDisposable {
public:
    class Factory : public Engine::DI::PlaceholderFactory<std::shared_ptr<AddressableInitializeRequest>> {};

    Engine::Task<bool> SendAsync(Engine::CancellationToken token) override;
    Engine::Task<void> ClearAsync(Engine::CancellationToken token) override;
    void Dispose() override;

private:
    Engine::Content::ContentHandleOf<bool> initializeHandle;
};

} // namespace Kelmora::AddressableAssets::Requests

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::AddressableInitializeRequest,
                 "Kelmora.AddressableAssets.Requests.AddressableInitializeRequest")
ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Requests::AddressableInitializeRequest::Factory,
                 "Kelmora.AddressableAssets.Requests.AddressableInitializeRequest.Factory")
