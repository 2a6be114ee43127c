/*
 * Puts typed requests on top of a single untyped virtual call. A typed request is wrapped by
 * Erase, run by RequestErasedAsync, and its untyped result is cast back to T by ResultOf or
 * ResponseOf. The casts are unchecked, so the type is right only because the same T is used on the
 * way in and on the way out.
 */
#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/addressable-assets/Runtime/Requests/ErasedAddressableRequest.h"
#include "packages/addressable-assets/Runtime/Requests/IAddressableRequest.h"
#include "packages/addressable-assets/Runtime/Responses/AddressableResponse.h"

#include <memory>

namespace Kelmora::AddressableAssets::Client {

// Runs content requests. The typed operations are templates (C++ has no virtual templates); each runs
// the request through the one virtual operation, RequestErasedAsync, which an implementation (or a
// test's fake) provides. The request stays owned by the caller.
class IAddressableClient {
public:
    using ErasedResponse = Responses::AddressableResponse<std::shared_ptr<void>>;

    virtual ~IAddressableClient() = default;

    // The run's result; its errors pass through unchanged.
    template <class T>
    Engine::Task<T> RequestAsync(std::shared_ptr<Requests::IAddressableRequest<T>> request,
                                 Engine::CancellationToken token) {
        // This is not a coroutine itself: the request is wrapped and RequestErasedAsync is called
        // at once, before the returned task is awaited.
        return ResultOf<T>(RequestErasedAsync(Erase(std::move(request)), std::move(token)));
    }
    // Differs from RequestAsync in keeping the timings and the retry count next to the value.
    template <class T>
    Engine::Task<Responses::AddressableResponse<T>> RequestWithResultAsync(
        std::shared_ptr<Requests::IAddressableRequest<T>> request, Engine::CancellationToken token) {
        return ResponseOf<T>(RequestErasedAsync(Erase(std::move(request)), std::move(token)));
    }

    // An implementation must deliver a non-null result that points to the T of the wrapped
    // request, because the typed callers dereference it without a check.
    virtual Engine::Task<ErasedResponse> RequestErasedAsync(
        std::shared_ptr<Requests::IErasedAddressableRequest> request, Engine::CancellationToken token) = 0;

private:
    // The wrapper takes over this shared pointer, so the request stays alive for as long as the
    // wrapper does.
    template <class T>
    static std::shared_ptr<Requests::IErasedAddressableRequest> Erase(
        std::shared_ptr<Requests::IAddressableRequest<T>> request) {
        return std::make_shared<Requests::ErasedAddressableRequest<T>>(std::move(request));
    }
    template <class T>
    static Engine::Task<Responses::AddressableResponse<T>> ResponseOf(Engine::Task<ErasedResponse> run) {
        ErasedResponse response = co_await std::move(run);
        // The value is moved out of the shared object, not copied. An implementation that returned
        // the same object for two runs would give the second caller a moved-from value.
        co_return Responses::AddressableResponse<T>(std::move(*std::static_pointer_cast<T>(response.Result())),
                                                    response.RequestTimeInMs(),
                                                    response.AccumulatedRequestTimeInMs(), response.RetryCount());
    }
    // Static, so the coroutine holds only the task it was given and no pointer to the client. An
    // error of the run leaves through co_await.
    template <class T>
    static Engine::Task<T> ResultOf(Engine::Task<ErasedResponse> run) {
        ErasedResponse response = co_await std::move(run);
        co_return std::move(*std::static_pointer_cast<T>(response.Result()));
    }
};

} // namespace Kelmora::AddressableAssets::Client

ENGINE_TYPE_NAME(Kelmora::AddressableAssets::Client::IAddressableClient,
                 "Kelmora.AddressableAssets.Client.IAddressableClient")
