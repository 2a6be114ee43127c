#pragma once

#include "packages/data-storage/Runtime/Serialization/JsonSerializer.h"
#include "packages/data-storage/Runtime/Serialization/JsonSerializerSettings.h"

#include "engine/core/Exceptions.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace Kelmora::DataStorage {

// The whole save as one JSON object: chunk JSON objects by key, in insertion order. A member whose value
// holds "isDirectory" stands for a sub-folder of chunks (see DataStorage). Values are JSON objects or null.
class Snapshot {
public:
    struct Entry {
        std::string key;
        nlohmann::ordered_json value;

        // Parses `text`, which must be a JSON object (JsonException otherwise).
        static Entry Create(std::string key, std::string_view text);
    };

    Snapshot() = default;

    static Snapshot Create(const Serialization::JsonSerializerSettings& settings);
    // Parses `content`: a JSON object whose member values are objects or null; anything else is a
    // JsonException.
    static Snapshot Create(std::string_view content, const Serialization::JsonSerializerSettings& settings);

    // The member `key` as a T (a chunk type is created and populated); KeyNotFoundException when absent.
    template <class T>
    T GetValue(const std::string& key) const;
    // Sets the member `key` to the JSON object made from `value`, in place when present, else at the end.
    template <class T>
    void SetValue(const std::string& key, const T& value);

    // Adds a member; a key already present is an ArgumentException.
    void Add(std::string key, nlohmann::ordered_json value);
    bool ContainsKey(const std::string& key) const { return values.contains(key); }
    std::size_t Count() const noexcept { return values.size(); }
    // The members as one JSON object.
    const nlohmann::ordered_json& Values() const noexcept { return values; }
    const Serialization::JsonSerializer& Serializer() const noexcept { return jsonSerializer; }

private:
    explicit Snapshot(const Serialization::JsonSerializerSettings& settings) : jsonSerializer(settings) {}

    const nlohmann::ordered_json& Find(const std::string& key) const;
    static void CheckValue(const std::string& key, const nlohmann::ordered_json& value);

    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    Serialization::JsonSerializer jsonSerializer;
};

template <class T>
T Snapshot::GetValue(const std::string& key) const {
    return jsonSerializer.ToObject<T>(Find(key));
}

template <class T>
void Snapshot::SetValue(const std::string& key, const T& value) {
    nlohmann::ordered_json json = jsonSerializer.FromObject(value);
    CheckValue(key, json);
    values[key] = std::move(json);
}

} // namespace Kelmora::DataStorage
