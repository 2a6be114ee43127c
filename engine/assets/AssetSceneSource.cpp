/*
 * Finds a scene's file by name, parses it and hands the document to HierarchyReader, which fills
 * the given scene. The reader made here carries the display path for messages and the database for
 * the assets the scene refers to.
 */
#include "engine/assets/AssetSceneSource.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/HierarchyReader.h"
#include "engine/core/Exceptions.h"

namespace Engine {

AssetSceneSource::AssetSceneSource(std::shared_ptr<AssetDatabase> database) : database_(std::move(database)) {
    if (!database_)
        throw ArgumentNullException("database");
}

bool AssetSceneSource::HasScene(const std::string& name) const {
    return database_->FindScene(name).has_value();
}

void AssetSceneSource::BuildScene(const std::string& name, Scene scene) {
    const std::optional<std::string> path = database_->FindScene(name);
    if (!path)
        throw ArgumentException("Scene '" + name + "' couldn't be loaded: no file " + name +
                                ".scene.json under " + database_->DisplayPath("Scenes") + ".");
    const Json document = database_->ReadJson(*path);
    AssetReader reader(database_->DisplayPath(*path), database_.get());
    // The guid is not used here; reading it only makes a non-string fail at "/guid", before
    // HierarchyReader starts to build.
    if (document.is_object() && document.contains("guid")) {
        auto scope = reader.Enter("guid");
        reader.ReadString(document["guid"]);
    }
    HierarchyReader::Build(document, reader, scene);
}

} // namespace Engine
