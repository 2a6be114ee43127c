#pragma once

#include "engine/core/Scene.h"

namespace Engine::Content {

// A scene the content system loaded.
class SceneInstance {
public:
    SceneInstance() = default;
    explicit SceneInstance(Engine::Scene scene) : scene_(scene) {}
    Engine::Scene Scene() const { return scene_; }
    bool operator==(const SceneInstance&) const = default;

private:
    Engine::Scene scene_;
};

} // namespace Engine::Content
