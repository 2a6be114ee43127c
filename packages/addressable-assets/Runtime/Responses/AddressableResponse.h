#pragma once

#include "engine/core/TypeName.h"

#include <cstdint>
#include <utility>

namespace Kelmora::AddressableAssets::Responses {

// What a request run gives: the successful attempt's result and timing, the whole run's time (earlier
// attempts, clearing and delays included) and the number of attempts made.
template <class T>
class AddressableResponse {
public:
    AddressableResponse(T result, std::int64_t requestTimeInMs, std::int64_t accumulatedRequestTimeInMs,
                        int retryCount)
        : result_(std::move(result)), requestTimeInMs_(requestTimeInMs),
          accumulatedRequestTimeInMs_(accumulatedRequestTimeInMs), retryCount_(retryCount) {}

    const T& Result() const { return result_; }
    std::int64_t RequestTimeInMs() const { return requestTimeInMs_; }
    std::int64_t AccumulatedRequestTimeInMs() const { return accumulatedRequestTimeInMs_; }
    int RetryCount() const { return retryCount_; }

    bool operator==(const AddressableResponse&) const = default;

private:
    T result_;
    std::int64_t requestTimeInMs_;
    std::int64_t accumulatedRequestTimeInMs_;
    int retryCount_;
};

} // namespace Kelmora::AddressableAssets::Responses

template <class T>
struct Engine::TypeNameTrait<Kelmora::AddressableAssets::Responses::AddressableResponse<T>> {
    static constexpr std::string_view FullName = "Kelmora.AddressableAssets.Responses.AddressableResponse";
};
