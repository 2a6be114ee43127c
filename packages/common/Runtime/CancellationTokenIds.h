#pragma once

#include <cstdint>

namespace Kelmora::Common {

// The ids under which the DI container injects cancellation tokens. The main installer of the first
// scene binds Session to the token that ends when its own scene object is destroyed; nothing binds Stage.
enum class CancellationTokenIds : std::int32_t {
    Session = 0,
    Stage = 1,
};

} // namespace Kelmora::Common
