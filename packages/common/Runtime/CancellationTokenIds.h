#pragma once

#include <cstdint>

namespace Kelmora::Common {

// The ids under which the DI container injects cancellation tokens. The main installer of the first
// scene binds Session to the token that ends when its own scene object is destroyed; the gameplay scene's
// installer binds Stage to the token that ends with that scene's context.
enum class CancellationTokenIds : std::int32_t {
    Session = 0,
    Stage = 1,
};

} // namespace Kelmora::Common
