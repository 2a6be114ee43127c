#pragma once

// Engine::Format: C# composite formatting with the invariant culture.
//
//   Engine::Format("{0:00}:{1:00}", minutes, seconds)   -> "03:07"
//   Engine::Format("{0} {1}", true, 1.5)                -> "True 1.5"
//   Engine::Format("{0,-6}|{1:F2}|{2:X}", "ab", 2.0, 255) -> "ab    |2.00|FF"
//
// Items are "{index[,alignment][:formatString]}"; "{{" and "}}" are literal braces. Format strings:
// the standard D, E, F, G, N, P, R and X (either case, optional precision) and custom numeric formats
// built from 0 # . , % ‰ E0 E+0 e-0 'text' "text" \c and ';' sections. Rounding is half away from
// zero. Standard formats round the exact binary value (0.35 with "F1" gives "0.3"); custom formats
// first take 15 significant digits (7 for float), as .NET does (0.35 with "0.0" gives "0.4"). A custom
// result that shows as zero has no sign ("00" of -0.4 gives "00"); "F0" of -0.4 gives "-0".
// A format string on text or bool is ignored, as in C#. A malformed format, an index beyond the
// arguments or a specifier the value's type does not take throws FormatException.
// So does a result longer than 1 MiB (format strings come from content).

#include "engine/core/FormatArg.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);
std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args);

// One value with one format string, like C#'s value.ToString("00", CultureInfo.InvariantCulture).
// An empty format string gives FormatArg::ToString().
std::string FormatValue(const FormatArg& value, std::string_view formatString);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, std::span<const FormatArg>(list));
    }
}

} // namespace Engine
