#include "packages/data-storage/Runtime/Versioning/BasePatchFieldCodec.h"

#include "packages/data-storage/Runtime/Versioning/PatchTypes.h"

#include "engine/core/Exceptions.h"

using Kelmora::DataStorage::Versioning::BasePatch;
using Kelmora::DataStorage::Versioning::PatchTypes;

void Engine::FieldCodec<std::shared_ptr<BasePatch>>::Read(const Json& value,
                                                          std::shared_ptr<BasePatch>& field,
                                                          AssetReader& reader) {
    if (value.is_null()) {
        field.reset();
        return;
    }
    reader.ExpectObject(value);
    const auto type = value.find("type");
    if (type == value.end()) {
        reader.Fail("a patch needs its \"type\"");
    }
    std::string typeName;
    {
        auto scope = reader.Enter("type");
        typeName = reader.ReadString(*type);
    }
    const PatchTypes::Entry* entry = PatchTypes::Find(typeName);
    if (entry == nullptr) {
        auto scope = reader.Enter("type");
        reader.Fail("'" + typeName + "' is not a registered patch class");
    }
    std::shared_ptr<BasePatch> patch = entry->create();
    if (const auto data = value.find("data"); data != value.end() && !data->is_null()) {
        auto scope = reader.Enter("data");
        reader.ExpectObject(*data);
        entry->info->ReadFields(entry->self(*patch), *data, reader);
    }
    field = std::move(patch);
}

Engine::Json Engine::FieldCodec<std::shared_ptr<BasePatch>>::Write(const std::shared_ptr<BasePatch>& field,
                                                                   AssetWriter& writer) {
    if (!field) {
        return nullptr;
    }
    const PatchTypes::Entry* entry = PatchTypes::FindFor(*field);
    if (entry == nullptr) {
        throw InvalidOperationException(
            "A patch of a class not registered with PatchTypes cannot be written.");
    }
    Json json = Json::object();
    json["type"] = entry->fullName;
    json["data"] = entry->info->WriteFields(entry->self(*field), writer);
    return json;
}
