#pragma once

#include "engine/assets/Json.h"

#include <cstdint>

namespace Kelmora::AddressableAssets::Logging {

// Writes a byte count as its text with one decimal ("1.0 MB"); reading is not supported.
class BytesToNotationConverter {
public:
    static Engine::Json Write(std::int64_t value);
    // Throws NotImplementedException.
    [[noreturn]] static std::int64_t Read(const Engine::Json& value);
};

} // namespace Kelmora::AddressableAssets::Logging
