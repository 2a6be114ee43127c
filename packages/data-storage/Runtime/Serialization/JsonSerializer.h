#pragma once

#include "packages/data-storage/Runtime/DataChunk.h"
#include "packages/data-storage/Runtime/Serialization/JsonSerializerSettings.h"
#include "packages/data-storage/Runtime/Serialization/JsonValues.h"

#include "engine/core/Exceptions.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>

namespace Kelmora::DataStorage::Serialization {

// Turns chunks (through their WriteJson/ReadJson) and other values (through to_json/from_json) into JSON
// values and back, following one set of settings.
class JsonSerializer {
public:
    JsonSerializer() = default;
    explicit JsonSerializer(JsonSerializerSettings settings) : settings(std::move(settings)) {}
    static JsonSerializer Create(JsonSerializerSettings settings) {
        return JsonSerializer(std::move(settings));
    }

    const JsonSerializerSettings& Settings() const noexcept { return settings; }

    nlohmann::ordered_json Serialize(const DataChunk& chunk) const;
    // Fills `chunk` from a JSON object. A value that is not an object goes to the error handler as a
    // failure of the whole chunk; handled, the chunk is left as it is.
    void Populate(const nlohmann::ordered_json& json, DataChunk& chunk) const;
    // Parses `text` and fills `chunk` from it; a syntax error goes to the error handler as above.
    void PopulateObject(std::string_view text, DataChunk& chunk) const;

    template <class T>
    nlohmann::ordered_json FromObject(const T& value) const;
    // A chunk type is created and populated; any other type is read with its from_json, and a value it
    // cannot take is a JsonException.
    template <class T>
    T ToObject(const nlohmann::ordered_json& json) const;

private:
    JsonSerializerSettings settings;
};

template <class T>
nlohmann::ordered_json JsonSerializer::FromObject(const T& value) const {
    if constexpr (std::is_base_of_v<DataChunk, T>) {
        return Serialize(value);
    } else {
        nlohmann::ordered_json json = value;
        if (settings.nullValueHandling == NullValueHandling::Ignore) {
            JsonValues::RemoveNullMembers(json);
        }
        return json;
    }
}

template <class T>
T JsonSerializer::ToObject(const nlohmann::ordered_json& json) const {
    if constexpr (std::is_base_of_v<DataChunk, T>) {
        T chunk;
        Populate(json, chunk);
        return chunk;
    } else {
        try {
            if (settings.nullValueHandling == NullValueHandling::Ignore && json.is_structured()) {
                nlohmann::ordered_json copy = json;
                JsonValues::RemoveNullMembers(copy);
                return copy.template get<T>();
            }
            return json.template get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw Engine::JsonException(std::string("Cannot convert JSON value: ") + e.what(), {}, {},
                                        std::current_exception());
        }
    }
}

} // namespace Kelmora::DataStorage::Serialization
