#pragma once

#include "engine/core/ISceneSource.h"

#include <memory>
#include <string>

namespace Engine {

class AssetDatabase;

// Scenes from JSON files: the scene named "Demo" is the file "Demo.scene.json" anywhere under
// <assets>/Scenes. A scene file is an object document (HierarchyReader.h) with an optional "guid":
// its roots become the scene's roots, in order. Register it with SceneManager::AddSceneSource; the
// scene manager builds inside an AwakeningScope, so Awake comes after the sceneBuilt injection.
// Files are read on every load, so an edited scene shows on the next load.
class AssetSceneSource final : public ISceneSource {
public:
    explicit AssetSceneSource(std::shared_ptr<AssetDatabase> database);

    bool HasScene(const std::string& name) const override;
    // Throws JsonException (file and JSON path) for a malformed scene.
    void BuildScene(const std::string& name, Scene scene) override;

private:
    std::shared_ptr<AssetDatabase> database_;
};

} // namespace Engine
