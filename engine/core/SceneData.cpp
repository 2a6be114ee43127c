#include "engine/core/SceneData.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Engine {

void SceneData::AddRoot(GameObject* object, int index) {
    if (index < 0 || index > static_cast<int>(roots.size()))
        roots.push_back(object);
    else
        roots.insert(roots.begin() + index, object);
}

void SceneData::RemoveRoot(GameObject* object) {
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
}

std::unique_ptr<GameObject> SceneData::Release(GameObject* object) {
    auto it = std::find_if(objects.begin(), objects.end(), [object](const auto& owned) { return owned.get() == object; });
    if (it == objects.end())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects.erase(it);
    return owned;
}

} // namespace Engine
