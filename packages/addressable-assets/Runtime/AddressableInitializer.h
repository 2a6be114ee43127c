/*
 * Declares the initializer that serves IAddressableInitializer with two independent operations.
 * Each creates a request from its own factory and runs it through the shared client. Nothing here
 * records whether initialisation has run, so the class enforces no order between the two calls,
 * and a repeated call starts a new request.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "engine/di/Interfaces.h"
#include "packages/addressable-assets/Runtime/IAddressableInitializer.h"
#include "packages/addressable-assets/Runtime/Requests/AddressableInitializeRequest.h"
#include "packages/addressable-assets/Runtime/Requests/UpdateCatalogsRequest.h"

#include <memory>

namespace Kelmora::AddressableAssets::Client {
class IAddressableClient;
}

namespace Kelmora::AddressableAssets {

// Runs a new initialise or catalog-update request through the client and disposes it afterwards,
// successful or not.
class AddressableInitializer final : public IAddressableInitializer {
public:
    using Interfaces = Engine::DI::Interfaces<IAddressableInitializer>;
    using Inject = Engine::DI::Inject<std::shared_ptr<Requests::AddressableInitializeRequest::Factory>,
                                      std::shared_ptr<Requests::UpdateCatalogsRequest::Factory>,
                                      std::shared_ptr<Client::IAddressableClient>>;
    // The two factories come first and the client last, in the same order as the Inject list; keep
    // the two in step.
    AddressableInitializer(std::shared_ptr<Requests::AddressableInitializeRequest::Factory> initializeRequests,
                           std::shared_ptr<Requests::UpdateCatalogsRequest::Factory> updateRequests,
                           std::shared_ptr<Client::IAddressableClient> client);

    Engine::Task<void> InitializeAsync(Engine::CancellationToken token) override;
    Engine::Task<void> UpdateContentAsync(Engine::CancellationToken token) override;

private:
    std::shared_ptr<Requests::AddressableInitializeRequest::Factory> initializeRequests;
    std::shared_ptr<Requests::UpdateCatalogsRequest::Factory> updateRequests;
    // Copied into each run, which keeps the client alive until the run ends even if this object
    // goes first.
    std::shared_ptr<Client::IAddressableClient> client;
};

} // namespace Kelmora::AddressableAssets

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::AddressableInitializer,
                 "Kelmora.AddressableAssets.AddressableInitializer")
