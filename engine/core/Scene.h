#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// A loaded (or once loaded) scene, as a small value handle like the engine's own scene struct. A handle
// of an unloaded scene stays safe to ask: IsValid() and isLoaded() turn false and it has no roots.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const;
    bool isLoaded() const;
    std::string name() const;
    std::string path() const;
    int rootCount() const;
    // Root objects in root order; the pointers are for immediate use only.
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene&) const = default;

private:
    int handle_ = 0;
};

} // namespace Engine
