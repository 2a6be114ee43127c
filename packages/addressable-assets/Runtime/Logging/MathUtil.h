#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Kelmora::AddressableAssets::Logging {

// Byte counts as text: "0.0 bytes", "976.6 KB", "5.0 GB", "-1.0 KB" (steps of 1024, "." as the
// decimal point).
class MathUtil {
public:
    static constexpr std::array<const char*, 9> ByteSizeSuffixes = {"bytes", "KB", "MB", "GB", "TB",
                                                                     "PB",    "EB", "ZB", "YB"};

    // Throws ArgumentOutOfRangeException naming "decimalPlaces" when it is negative. The smallest
    // 64-bit value gives "-8.0 EB".
    static std::string ByteSizeToNotationWithSuffix(std::int64_t value, int decimalPlaces);

private:
    static std::string OfMagnitude(std::uint64_t value, int decimalPlaces);
};

} // namespace Kelmora::AddressableAssets::Logging
