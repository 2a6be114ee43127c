#pragma once

#include "packages/data-storage/Runtime/Serialization/JsonSerializerSettings.h"
#include "packages/data-storage/Runtime/Serialization/JsonValues.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <type_traits>
#include <string>
#include <utility>

namespace Kelmora::DataStorage::Serialization {

// Fills a chunk's members from a JSON object, one named member at a time:
//
//   void ReadJson(JsonMemberReader& reader) override { reader.Read("dataVersion", dataVersion); }
//
// An absent member (or, when nulls are ignored, a null one) leaves the field as it is. A value is converted
// with the field type's from_json and then replaces the field whole; a number that does not fit an
// integer field (too large, negative for an unsigned one, not whole) cannot be converted. A value that
// cannot be converted goes to the settings' error handler with the chunk as the current object: handled,
// the field is left as it is and reading goes on; otherwise the JsonException reaches the caller.
class JsonMemberReader {
public:
    JsonMemberReader(const nlohmann::ordered_json& object, const DataChunk& chunk,
                     const JsonSerializerSettings& settings)
        : object(object), chunk(chunk), settings(settings) {}

    template <class T>
    void Read(const std::string& name, T& field) const;

    const nlohmann::ordered_json& Object() const noexcept { return object; }

private:
    template <class T>
    T Convert(const nlohmann::ordered_json& value) const;

    const nlohmann::ordered_json& object;
    const DataChunk& chunk;
    const JsonSerializerSettings& settings;
};

template <class T>
void JsonMemberReader::Read(const std::string& name, T& field) const {
    auto it = object.find(name);
    if (it == object.end()) {
        return;
    }
    if (it->is_null() && settings.nullValueHandling == NullValueHandling::Ignore) {
        return;
    }
    try {
        if constexpr (IsOptional<T>) {
            if (it->is_null()) {
                field.reset();
            } else {
                field = Convert<typename T::value_type>(*it);
            }
        } else {
            T value = Convert<T>(*it);
            field = std::move(value);
        }
    } catch (...) {
        JsonValues::ReportMemberError(settings, chunk, name, "read", std::current_exception());
    }
}

template <class T>
T JsonMemberReader::Convert(const nlohmann::ordered_json& value) const {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return JsonValues::ToInteger<T>(value);
    }
    if (settings.nullValueHandling == NullValueHandling::Ignore && value.is_structured()) {
        nlohmann::ordered_json copy = value;
        JsonValues::RemoveNullMembers(copy);
        return copy.template get<T>();
    }
    return value.template get<T>();
}

} // namespace Kelmora::DataStorage::Serialization
