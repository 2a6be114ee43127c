/*
 * Answers scene lookups by asking the finder afresh on each call, so a scene is offered only while
 * the finder can give its document.
 */
#include "engine/content/ContentSceneSource.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/HierarchyReader.h"

namespace Engine::Content {

ContentSceneSource::ContentSceneSource(Finder find, std::shared_ptr<AssetDatabase> database)
    : find_(std::move(find)), database_(std::move(database)) {}

bool ContentSceneSource::HasScene(const std::string& name) const {
    std::string path;
    return find_(name, path) != nullptr;
}

void ContentSceneSource::BuildScene(const std::string& name, Scene scene) {
    std::string path;
    const Json* document = find_(name, path);
    // An earlier HasScene proves nothing here, since the bundle may have been released in between.
    if (document == nullptr)
        throw ArgumentException("Scene '" + name + "' is in no loaded content bundle.");
    AssetReader reader(database_->DisplayPath(path), database_.get());
    HierarchyReader::Build(*document, reader, scene);
}

} // namespace Engine::Content
