/*
 * Takes over a parsed document and checks it in the constructor, so a finished template has
 * exactly one root.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/HierarchyReader.h"

namespace Engine {

ObjectTemplate::ObjectTemplate(Json document, std::string file, std::weak_ptr<AssetDatabase> database)
    : document_(std::move(document)), file_(std::move(file)), database_(std::move(database)) {
    // Uses the members from here on, because the parameters are already moved from.
    AssetReader reader(file_);
    const int roots = HierarchyReader::Validate(document_, reader);
    if (roots != 1) {
        auto scope = reader.Enter("objects");
        reader.Fail("an object template has exactly one root object, this one has " + std::to_string(roots));
    }
    // Without a "guid" key, Guid() stays empty.
    if (document_.contains("guid")) {
        auto scope = reader.Enter("guid");
        guid_ = reader.ReadString(document_["guid"]);
    }
}

} // namespace Engine
