#pragma once

#include "engine/assets/EnumNames.h"

#include <cstdint>

namespace Kelmora::NetworkClient {

// How much the log handler writes about each request.
enum class LogLevel : std::int32_t {
    None = 0,
    Normal = 1,
    Verbose = 10,
};

} // namespace Kelmora::NetworkClient

ENGINE_ENUM_NAMES(Kelmora::NetworkClient::LogLevel, {Kelmora::NetworkClient::LogLevel::None, "None"},
                  {Kelmora::NetworkClient::LogLevel::Normal, "Normal"},
                  {Kelmora::NetworkClient::LogLevel::Verbose, "Verbose"})
