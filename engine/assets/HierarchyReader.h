#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Scene.h"

#include <vector>

namespace Engine {

class AssetReader;
class GameObject;
class Transform;

// Reads an object document, the body of scene and template files:
//
//   {"objects": [{"id": 1, "name": "Arena", "parent": 0, "active": true, "tag": "Untagged", "layer": 0,
//                 "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
//                 "components": [{"type": "Game.Spinner", "id": 2, "enabled": true, "fields": {...}}]}]}
//
// Objects appear in hierarchy order; a child names its parent's local id. Roots and children keep the
// order of the list. Every member but "type" may be left out.
class HierarchyReader {
public:
    // Checks structure without creating anything: ids unique and positive, parents that exist and do
    // not loop, known component types, well-typed object members. Returns the number of roots.
    static int Validate(const Json& document, AssetReader& reader);

    // Builds the objects into `scene` (roots under `parent` when given, keeping their local
    // transforms), reads the component fields and resolves local references. Returns the roots in
    // order. On failure destroys what it built and rethrows. Awake/OnEnable follow the rules of the
    // enclosing AwakeningScope (callers open one).
    static std::vector<GameObject*> Build(const Json& document, AssetReader& reader, Scene scene,
                                          Transform* parent = nullptr);
};

} // namespace Engine
