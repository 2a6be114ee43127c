#pragma once

#include "packages/addressable-assets/Runtime/Requests/IErasedAddressableRequest.h"

#include <memory>
#include <type_traits>

namespace Kelmora::AddressableAssets::Requests {

// Runs a typed request as an erased one; the caller keeps owning the typed request.
template <class T>
class ErasedAddressableRequest final : public IErasedAddressableRequest {
public:
    explicit ErasedAddressableRequest(std::shared_ptr<IAddressableRequest<T>> request) : request_(std::move(request)) {}

    Engine::Task<std::shared_ptr<void>> SendAsync(Engine::CancellationToken token) override {
        return Send(request_, std::move(token));
    }
    Engine::Task<void> ClearAsync(Engine::CancellationToken token) override {
        return request_->ClearAsync(std::move(token));
    }
    std::string ResultTypeName() const override { return request_->ResultTypeName(); }

private:
    static Engine::Task<std::shared_ptr<void>> Send(std::shared_ptr<IAddressableRequest<T>> request,
                                                    Engine::CancellationToken token) {
        T result = co_await request->SendAsync(std::move(token));
        co_return std::static_pointer_cast<void>(std::make_shared<T>(std::move(result)));
    }

    std::shared_ptr<IAddressableRequest<T>> request_;
};

} // namespace Kelmora::AddressableAssets::Requests
