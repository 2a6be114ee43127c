#include "packages/data-storage/Runtime/Serialization/JsonSerializer.h"

#include "packages/data-storage/Runtime/Serialization/JsonMemberReader.h"
#include "packages/data-storage/Runtime/Serialization/JsonMemberWriter.h"

#include <exception>

namespace Kelmora::DataStorage::Serialization {

nlohmann::ordered_json JsonSerializer::Serialize(const DataChunk& chunk) const {
    JsonMemberWriter writer(chunk, settings);
    chunk.WriteJson(writer);
    return std::move(writer.Object());
}

void JsonSerializer::Populate(const nlohmann::ordered_json& json, DataChunk& chunk) const {
    if (!json.is_object()) {
        auto error = std::make_exception_ptr(
            Engine::JsonException(std::string("expected a JSON object, found ") + json.type_name()));
        JsonValues::ReportMemberError(settings, chunk, {}, "read", error);
        return;
    }
    JsonMemberReader reader(json, chunk, settings);
    chunk.ReadJson(reader);
}

void JsonSerializer::PopulateObject(std::string_view text, DataChunk& chunk) const {
    nlohmann::ordered_json json;
    try {
        json = JsonValues::Parse(text, "the chunk text");
    } catch (const Engine::JsonException&) {
        JsonValues::ReportMemberError(settings, chunk, {}, "read", std::current_exception());
        return;
    }
    Populate(json, chunk);
}

} // namespace Kelmora::DataStorage::Serialization
