#include "packages/data-storage/Runtime/Snapshot.h"

#include "packages/data-storage/Runtime/Serialization/JsonValues.h"

namespace Kelmora::DataStorage {

Snapshot::Entry Snapshot::Entry::Create(std::string key, std::string_view text) {
    nlohmann::ordered_json value = Serialization::JsonValues::Parse(text, "snapshot entry '" + key + "'");
    if (!value.is_object()) {
        throw Engine::JsonException(
            "Snapshot entry '" + key + "' is not a JSON object but " + value.type_name(), key);
    }
    return Entry{std::move(key), std::move(value)};
}

Snapshot Snapshot::Create(const Serialization::JsonSerializerSettings& settings) {
    return Snapshot(settings);
}

Snapshot Snapshot::Create(std::string_view content, const Serialization::JsonSerializerSettings& settings) {
    Snapshot snapshot(settings);
    nlohmann::ordered_json parsed = Serialization::JsonValues::Parse(content, "snapshot");
    if (!parsed.is_object()) {
        throw Engine::JsonException(std::string("A snapshot must be a JSON object, not ") +
                                    parsed.type_name());
    }
    for (auto& [key, value] : parsed.items()) {
        CheckValue(key, value);
    }
    snapshot.values = std::move(parsed);
    return snapshot;
}

void Snapshot::Add(std::string key, nlohmann::ordered_json value) {
    if (values.contains(key)) {
        throw Engine::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
    CheckValue(key, value);
    values.emplace(std::move(key), std::move(value));
}

const nlohmann::ordered_json& Snapshot::Find(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) {
        throw Engine::KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
    }
    return *it;
}

void Snapshot::CheckValue(const std::string& key, const nlohmann::ordered_json& value) {
    if (!value.is_object() && !value.is_null()) {
        throw Engine::JsonException(
            "Snapshot member '" + key + "' must be a JSON object, not " + value.type_name(), key);
    }
}

} // namespace Kelmora::DataStorage
