/*
 * Turns lists of keys into requests and runs them through the client. The single-key overloads
 * wrap their key and call the list overloads, which take a request from the matching factory and
 * hand it to RunAndDispose. A download returns the client's whole response, while a check goes
 * through ResultOf, which keeps just the bool.
 */
#include "packages/addressable-assets/Runtime/AddressableAssetDownloader.h"

#include "packages/addressable-assets/Runtime/Client/IAddressableClient.h"
#include "packages/addressable-assets/Runtime/IDownloadReport.h"

namespace Kelmora::AddressableAssets {

namespace {

// Runs the request and disposes it afterwards, whatever the outcome.
template <class TRequest>
Engine::Task<Responses::AddressableResponse<bool>> RunAndDispose(std::shared_ptr<Client::IAddressableClient> client,
                                                                 std::shared_ptr<TRequest> request,
                                                                 Engine::CancellationToken token) {
    try {
        // The request is passed without a move because this frame still needs it for Dispose. The
        // parameters are taken by value, so the coroutine owns them while it is suspended.
        Responses::AddressableResponse<bool> response =
            co_await client->RequestWithResultAsync<bool>(request, std::move(token));
        request->Dispose();
        co_return response;
    } catch (...) {
        request->Dispose();
        throw;
    }
}

// Takes the task by value so that this coroutine owns the run it waits for.
Engine::Task<bool> ResultOf(Engine::Task<Responses::AddressableResponse<bool>> run) {
    Responses::AddressableResponse<bool> response = co_await std::move(run);
    co_return response.Result();
}

} // namespace

AddressableAssetDownloader::AddressableAssetDownloader(
    std::shared_ptr<Client::IAddressableClient> client, std::shared_ptr<Requests::ShouldDownloadAssetRequest::Factory> checks,
    std::shared_ptr<Requests::AssetDownloadRequest::Factory> downloads)
    : client(std::move(client)), checks(std::move(checks)), downloads(std::move(downloads)) {}

Engine::Task<bool> AddressableAssetDownloader::IsRequiredDownloadAsync(std::string key,
                                                                      Engine::CancellationToken token) {
    // The vector argument picks the list overload: key "a" becomes the list {"a"}.
    return IsRequiredDownloadAsync(std::vector<std::string>{std::move(key)}, std::move(token));
}

Engine::Task<bool> AddressableAssetDownloader::IsRequiredDownloadAsync(std::vector<std::string> keys,
                                                                      Engine::CancellationToken token) {
    // Create runs in this plain call, before the task exists, so an exception from it goes
    // straight to the caller.
    return ResultOf(RunAndDispose(client, checks->Create(std::move(keys)), std::move(token)));
}

Engine::Task<Responses::AddressableResponse<bool>> AddressableAssetDownloader::DownloadAsync(
    std::string key, Engine::CancellationToken token, std::shared_ptr<IDownloadReport> progress) {
    return DownloadAsync(std::vector<std::string>{std::move(key)}, std::move(token), std::move(progress));
}

Engine::Task<Responses::AddressableResponse<bool>> AddressableAssetDownloader::DownloadAsync(
    std::vector<std::string> keys, Engine::CancellationToken token, std::shared_ptr<IDownloadReport> progress) {
    // Progress travels inside the request; the client call gets only the request and the token.
    return RunAndDispose(client, downloads->Create(std::move(keys), std::move(progress)), std::move(token));
}

} // namespace Kelmora::AddressableAssets
