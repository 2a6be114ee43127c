#pragma once

#include "packages/data-storage/Runtime/Serialization/JsonSerializerSettings.h"
#include "packages/data-storage/Runtime/Serialization/JsonValues.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <utility>

namespace Kelmora::DataStorage::Serialization {

// Collects a chunk's named members into a JSON object, in the order they are written:
//
//   void WriteJson(JsonMemberWriter& writer) const override { writer.Write("dataVersion", dataVersion); }
//
// A value is converted with its type's to_json; an empty std::optional is null. When nulls are ignored,
// a null member is left out, and so are null members of objects inside it. A value that cannot be
// written goes to the settings' error handler with the chunk as the current object: handled, the member
// is left out; otherwise the JsonException reaches the caller.
class JsonMemberWriter {
public:
    JsonMemberWriter(const DataChunk& chunk, const JsonSerializerSettings& settings)
        : chunk(chunk), settings(settings) {}

    template <class T>
    void Write(const std::string& name, const T& value);

    nlohmann::ordered_json& Object() noexcept { return object; }

private:
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    const DataChunk& chunk;
    const JsonSerializerSettings& settings;
};

template <class T>
void JsonMemberWriter::Write(const std::string& name, const T& value) {
    try {
        nlohmann::ordered_json json;
        if constexpr (IsOptional<T>) {
            if (value) {
                json = *value;
            }
        } else {
            json = value;
        }
        if (settings.nullValueHandling == NullValueHandling::Ignore) {
            if (json.is_null()) {
                return;
            }
            JsonValues::RemoveNullMembers(json);
        }
        // Text that is not valid UTF-8 would only fail when the whole chunk is written; find it here,
        // where the member is known.
        JsonValues::Dump(json, false);
        object[name] = std::move(json);
    } catch (...) {
        JsonValues::ReportMemberError(settings, chunk, name, "write", std::current_exception());
    }
}

} // namespace Kelmora::DataStorage::Serialization
