#pragma once

#include <string>

namespace Engine::MathFormat {

// Fixed-point text as C#'s value.ToString("F<decimals>") with the invariant culture: '.' as the decimal
// point, halves rounded away from zero. A value that rounds to zero prints without a minus sign
// ("0.00", not "-0.00"), which keeps logged positions readable.
std::string FormatFixed(float value, int decimals);

} // namespace Engine::MathFormat
