/*
 * Starts initialisation or a catalog update by creating the matching request and passing it to one
 * shared coroutine. That coroutine waits for the client and disposes the request. The outcome of
 * the wait is dropped, so a failure reaches the caller only as an exception.
 */
#include "packages/addressable-assets/Runtime/AddressableInitializer.h"

#include "packages/addressable-assets/Runtime/Client/IAddressableClient.h"

namespace Kelmora::AddressableAssets {

namespace {

template <class TRequest>
Engine::Task<void> RunAndDispose(std::shared_ptr<Client::IAddressableClient> client, std::shared_ptr<TRequest> request,
                                 Engine::CancellationToken token) {
    try {
        co_await client->RequestAsync<bool>(request, std::move(token));
    } catch (...) {
        request->Dispose();
        throw;
    }
    // Kept outside the try block so that an exception from Dispose does not lead the handler to
    // dispose the request again.
    request->Dispose();
}

} // namespace

AddressableInitializer::AddressableInitializer(
    std::shared_ptr<Requests::AddressableInitializeRequest::Factory> initializeRequests,
    std::shared_ptr<Requests::UpdateCatalogsRequest::Factory> updateRequests,
    std::shared_ptr<Client::IAddressableClient> client)
    : initializeRequests(std::move(initializeRequests)), updateRequests(std::move(updateRequests)),
      client(std::move(client)) {}

Engine::Task<void> AddressableInitializer::InitializeAsync(Engine::CancellationToken token) {
    return RunAndDispose(client, initializeRequests->Create(), std::move(token));
}

Engine::Task<void> AddressableInitializer::UpdateContentAsync(Engine::CancellationToken token) {
    return RunAndDispose(client, updateRequests->Create(), std::move(token));
}

} // namespace Kelmora::AddressableAssets
