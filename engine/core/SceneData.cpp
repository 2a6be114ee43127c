#include "engine/core/SceneData.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <iterator>

namespace Engine {

void SceneData::AddRoot(GameObject* object, int index) {
    if (index < 0 || index > static_cast<int>(roots.size()))
        roots.push_back(object);
    else
        roots.insert(roots.begin() + index, object);
}

// Searches from the back: a root removed while a scene is built (parented right after creation) is
// the newest one, so building stays linear.
void SceneData::RemoveRoot(GameObject* object) {
    auto it = std::find(roots.rbegin(), roots.rend(), object);
    if (it != roots.rend())
        roots.erase(std::next(it).base());
}

void SceneData::Adopt(std::unique_ptr<GameObject> object) {
    if (!object)
        return;
    object->sceneSlot_ = objects.size();
    objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> SceneData::Release(GameObject* object) {
    const std::size_t slot = object->sceneSlot_;
    if (slot >= objects.size() || objects[slot].get() != object)
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(objects[slot]);
    objects[slot] = std::move(objects.back());
    objects.pop_back();
    if (slot < objects.size())
        objects[slot]->sceneSlot_ = slot;
    return owned;
}

} // namespace Engine
