/*
 * Turns a signed byte count into a short text with a unit. The public method checks the arguments
 * and splits off the sign, and OfMagnitude picks the unit and formats the number.
 */
#include "packages/addressable-assets/Runtime/Logging/MathUtil.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

#include <cmath>

namespace Kelmora::AddressableAssets::Logging {

namespace {

// `value` brought to `decimalPlaces` decimals, ties to even.
double RoundedToEven(double value, int decimalPlaces) {
    const double scale = std::pow(10.0, decimalPlaces);
    const double scaled = value * scale;
    // 0.25 at one decimal scales to 2.5 and stays at the even 2, giving 0.2; 0.75 scales to 7.5
    // and goes up to 8, giving 0.8.
    double whole = std::floor(scaled);
    const double rest = scaled - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return whole / scale;
}

} // namespace

std::string MathUtil::ByteSizeToNotationWithSuffix(std::int64_t value, int decimalPlaces) {
    if (decimalPlaces < 0)
        throw Engine::ArgumentOutOfRangeException("decimalPlaces");
    if (value < 0)
        // The magnitude in unsigned arithmetic, so the smallest value does not overflow.
        return "-" + OfMagnitude(0 - static_cast<std::uint64_t>(value), decimalPlaces);
    return OfMagnitude(static_cast<std::uint64_t>(value), decimalPlaces);
}

std::string MathUtil::OfMagnitude(std::uint64_t value, int decimalPlaces) {
    const std::string number = "N" + std::to_string(decimalPlaces);
    // Zero is handled apart because its logarithm is not finite.
    if (value == 0)
        return Engine::FormatValue(0.0, number) + " bytes";
    const double bytes = static_cast<double>(value);
    int unit = static_cast<int>(std::log(bytes) / std::log(1024.0));
    double amount = bytes / std::ldexp(1.0, 10 * unit);
    // The test uses the rounded amount, so the number shown never reaches 1000: 1023 bytes at one
    // decimal become 0.999 of the next unit, "1.0 KB". It also corrects a logarithm that lands
    // just below a whole unit.
    if (RoundedToEven(amount, decimalPlaces) >= 1000.0) {
        ++unit;
        amount /= 1024.0;
    }
    return Engine::FormatValue(amount, number) + " " + ByteSizeSuffixes.at(static_cast<std::size_t>(unit));
}

} // namespace Kelmora::AddressableAssets::Logging
