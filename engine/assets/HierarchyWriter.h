#pragma once

#include "engine/assets/Json.h"

#include <vector>

namespace Engine {

class AssetWriter;
class GameObject;
class Scene;

// Writes live objects in the format HierarchyReader reads. Local ids are given in hierarchy order
// (each object, then its components); references between the written objects use them.
class HierarchyWriter {
public:
    // The hierarchies of `roots`. Throws InvalidOperationException for a component whose type is not
    // registered (it could not be read back).
    static Json Write(const std::vector<const GameObject*>& roots, AssetWriter& writer);
    static Json WriteScene(const Scene& scene, AssetWriter& writer);
};

} // namespace Engine
