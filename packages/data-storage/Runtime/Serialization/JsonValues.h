#pragma once

#include "packages/data-storage/Runtime/Serialization/JsonSerializerSettings.h"

#include <nlohmann/json.hpp>

#include <exception>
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

    // Parses `text`; a syntax error becomes a JsonException naming `what` (a file, a snapshot, ...).
    static nlohmann::ordered_json Parse(std::string_view text, std::string_view what);

    // The JSON text: indented with two spaces, or compact. Non-ASCII text is written as UTF-8, not escaped.
    // Text that is not valid UTF-8 is a JsonException.
    static std::string Dump(const nlohmann::ordered_json& json, bool indented);

    // Reports a member that could not be read or written (an empty `member`: the chunk as a whole) to the
    // settings' error handler with `chunk` as the current object. Returns when the handler marked the error
    // handled, otherwise throws a JsonException wrapping `error`.
    static void ReportMemberError(const JsonSerializerSettings& settings, const DataChunk& chunk,
                                  const std::string& member, std::string_view action,
                                  std::exception_ptr error);
};

} // namespace Kelmora::DataStorage::Serialization
