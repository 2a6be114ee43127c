#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>

namespace Engine {

class AssetDatabase;

// A hierarchy of objects kept as data, to be cloned into scenes with Instantiate (engine/assets/
// Instantiate.h): the JSON document of an object template file, {"objects": [...]} with exactly one
// root. The structure (ids, parents, component types, known members) is checked when the template is
// made; field values are read on every Instantiate.
class ObjectTemplate final : public Object {
public:
    // Throws JsonException naming `file` and the JSON path of the fault.
    ObjectTemplate(Json document, std::string file, std::weak_ptr<AssetDatabase> database = {});

    const Json& Document() const { return document_; }
    // The file's name in messages (root/path as the database was given it).
    const std::string& File() const { return file_; }
    const std::string& Guid() const { return guid_; }
    // The database that loaded the template (for the assets its fields refer to); may be null.
    std::shared_ptr<AssetDatabase> Database() const { return database_.lock(); }

private:
    Json document_;
    std::string file_;
    std::string guid_;
    std::weak_ptr<AssetDatabase> database_;
};

} // namespace Engine

ENGINE_TYPE_NAME(Engine::ObjectTemplate, "Engine.ObjectTemplate")
