#pragma once

#include "engine/assets/EnumNames.h"

#include <cstdint>
#include <string>

namespace Kelmora::Backend::Settings {

// Which backend the clients talk to. Stored as its number.
enum class LoadingMode : std::int32_t {
    Offline = 0,
    Develop = 1,
    Prerelease = 2,
    Production = 3,
};

// The value's name, or its number for a value outside the four.
std::string ToString(LoadingMode mode);

} // namespace Kelmora::Backend::Settings

ENGINE_ENUM_NAMES(Kelmora::Backend::Settings::LoadingMode, {Kelmora::Backend::Settings::LoadingMode::Offline, "Offline"},
                  {Kelmora::Backend::Settings::LoadingMode::Develop, "Develop"},
                  {Kelmora::Backend::Settings::LoadingMode::Prerelease, "Prerelease"},
                  {Kelmora::Backend::Settings::LoadingMode::Production, "Production"})
