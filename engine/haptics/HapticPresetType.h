#pragma once

#include <cstdint>

namespace Engine {

// The haptics library's preset patterns, by the integer values the platform libraries use.
enum class HapticPresetType : std::int32_t {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

} // namespace Engine
