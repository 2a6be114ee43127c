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

std::unique_ptr<GameObject> SceneData::Release(GameObject* object) {
    auto it = std::find_if(objects.rbegin(), objects.rend(), [object](const auto& owned) { return owned.get() == object; });
    if (it == objects.rend())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects.erase(std::next(it).base());
    return owned;
}

} // namespace Engine
