#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "packages/addressable-assets/Runtime/Requests/ResultTypeName.h"

#include <string>

namespace Kelmora::AddressableAssets::Requests {

// One operation of the content system that can be sent more than once (once per attempt).
template <class T>
class IAddressableRequest {
public:
    virtual ~IAddressableRequest() = default;
    // One attempt.
    virtual Engine::Task<T> SendAsync(Engine::CancellationToken token) = 0;
    // Releases what the last attempt holds in the content system; completes once it is released (or
    // when the token ends).
    virtual Engine::Task<void> ClearAsync(Engine::CancellationToken token) = 0;
    // The full name of the result type, for log lines.
    virtual std::string ResultTypeName() const { return ResultTypeNameOf<T>(); }
};

} // namespace Kelmora::AddressableAssets::Requests

template <class T>
struct Engine::TypeNameTrait<Kelmora::AddressableAssets::Requests::IAddressableRequest<T>> {
    static constexpr std::string_view FullName = "Kelmora.AddressableAssets.Requests.IAddressableRequest";
};
