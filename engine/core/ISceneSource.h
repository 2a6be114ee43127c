#pragma once

#include "engine/core/Scene.h"

#include <string>

namespace Engine {

// Where scene content comes from: code-built scenes in tests, JSON scene files from the asset layer.
class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    virtual bool HasScene(const std::string& name) const = 0;
    // Creates the scene's objects in `scene`; Awake runs after this returns. Throws on bad content.
    virtual void BuildScene(const std::string& name, Scene scene) = 0;
};

} // namespace Engine
