#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// What the scene manager keeps per scene: ownership of every object in it (roots and children alike)
// and the order of the roots. Internal to the core.
struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    bool isLoaded = false;
    bool isProjectScene = false;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;

    void AddRoot(GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);
    // Takes ownership; each object knows its place in `objects`, so that releasing it costs the same
    // whichever object goes (a scene of thousands unloads in linear time). `objects` has no order.
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
};

} // namespace Engine
