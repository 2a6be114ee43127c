/*
 * Answers questions about a scene by looking its handle up afresh through SceneManager::Find, so
 * no pointer to scene data is kept between calls. A handle that finds nothing yields false, zero,
 * or an empty string or list.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneData.h"
#include "engine/core/SceneManager.h"

namespace Engine {

bool Scene::IsValid() const {
    return SceneManager::Find(handle_) != nullptr;
}

bool Scene::isLoaded() const {
    const SceneData* data = SceneManager::Find(handle_);
    return data != nullptr && data->isLoaded;
}

std::string Scene::name() const {
    const SceneData* data = SceneManager::Find(handle_);
    return data != nullptr ? data->name : std::string();
}

std::string Scene::path() const {
    const SceneData* data = SceneManager::Find(handle_);
    return data != nullptr ? data->path : std::string();
}

int Scene::rootCount() const {
    const SceneData* data = SceneManager::Find(handle_);
    return data != nullptr ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    // The list is copied, so later changes to the scene's roots do not disturb a caller's loop.
    const SceneData* data = SceneManager::Find(handle_);
    return data != nullptr ? data->roots : std::vector<GameObject*>{};
}

} // namespace Engine
