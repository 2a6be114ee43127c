#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Scene.h"

#include <cstddef>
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
//
// An entry {"template": "Gameplay/Units/Cat.prefab.json", "id": 5, "parent": 1} (only "id" and "parent"
// beside it) is a clone of that object template, built in place when the document is built: its root
// keeps the template's name, transform and active state, and the entry's id stands for that root. A
// template that contains itself, directly or through others, fails the build.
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

private:
    // The clone of the template entry `index` of the document's objects; returns its root.
    static GameObject* BuildTemplateEntry(const Json& document, std::size_t index, AssetReader& reader,
                                          Scene scene);
};

} // namespace Engine
