#pragma once

#include <cstdint>

namespace Kelmora::NetworkClient {

// Where a request stands.
enum class Status : std::int32_t {
    Pending = 0,
    Processing = 1,
    Timeout = 2,
    Cancelled = 3,
    Error = 4,
    Complete = 5,
};

} // namespace Kelmora::NetworkClient
