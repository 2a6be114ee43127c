#pragma once

#include "engine/assets/Json.h"
#include "engine/core/ISceneSource.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class AssetDatabase;
}

namespace Engine::Content {

// Scenes packed in loaded bundles, for the scene manager: a scene named "MainMenu" is a packed
// "…/MainMenu.scene.json". Its references resolve through the content database (loaded bundles first,
// then the built-in assets).
class ContentSceneSource final : public ISceneSource {
public:
    // `find` gives the packed document of a scene name and its path, or null.
    using Finder = std::function<const Json*(const std::string& sceneName, std::string& path)>;
    ContentSceneSource(Finder find, std::shared_ptr<AssetDatabase> database);

    bool HasScene(const std::string& name) const override;
    void BuildScene(const std::string& name, Scene scene) override;

private:
    Finder find_;
    std::shared_ptr<AssetDatabase> database_;
};

} // namespace Engine::Content
