#pragma once

#include "packages/data-storage/Runtime/Serialization/JsonSerializerSettings.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kelmora::DataStorage::Serialization {

template <class T>
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

// Helpers shared by the serializer and the member readers and writers.
class JsonValues {
public:
    // Removes, at every depth, the members of objects whose value is null; array items are kept.
    static void RemoveNullMembers(nlohmann::ordered_json& json);

    // Parses `text`; a syntax error, a number out of range or nesting deeper than JsonNesting::MaxDepth
    // becomes a JsonException naming `what` (a file, a snapshot, ...).
    static nlohmann::ordered_json Parse(std::string_view text, std::string_view what);

    // The JSON number as the integer type T: a number that is not whole or does not fit T is a
    // JsonException (the library would wrap or truncate it); anything else goes through the library.
    template <class T>
    static T ToInteger(const nlohmann::ordered_json& value);

    // The JSON text: indented with two spaces, or compact. Non-ASCII text is written as UTF-8, not escaped.
    // Text that is not valid UTF-8 is a JsonException.
    static std::string Dump(const nlohmann::ordered_json& json, bool indented);

    // Reports a member that could not be read or written (an empty `member`: the chunk as a whole) to the
    // settings' error handler with `chunk` as the current object. Returns when the handler marked the error
    // handled, otherwise throws a JsonException wrapping `error`.
    static void ReportMemberError(const JsonSerializerSettings& settings, const DataChunk& chunk,
                                  const std::string& member, std::string_view action,
                                  std::exception_ptr error);

private:
    [[noreturn]] static void ThrowDoesNotFit(const nlohmann::ordered_json& value, int bits, bool isSigned);
};

template <class T>
T JsonValues::ToInteger(const nlohmann::ordered_json& value) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    const auto fail = [&value] {
        ThrowDoesNotFit(value, Limits::digits + (Limits::is_signed ? 1 : 0), Limits::is_signed);
    };
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max())) {
            fail();
        }
        return static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < static_cast<std::int64_t>(Limits::min()) ||
            (number > 0 && static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(Limits::max()))) {
            fail();
        }
        return static_cast<T>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Both bounds are powers of two (or zero), so they are exact as doubles.
        const double low = static_cast<double>(Limits::min());
        const double high = std::ldexp(1.0, Limits::digits);
        if (!(number >= low && number < high) || std::trunc(number) != number) {
            fail();
        }
        return static_cast<T>(number);
    }
    return value.get<T>();
}

} // namespace Kelmora::DataStorage::Serialization
