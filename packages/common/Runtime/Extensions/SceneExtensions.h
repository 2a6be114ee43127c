#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <vector>

namespace Kelmora::Common::Extensions {

// Component look-ups over the root objects of one loaded scene, root by root in the scene's root order.
// The pointers are for immediate use (hold an Engine::Ref<T> across frames). Main thread only.
class SceneExtensions {
public:
    // The T on the first root object that carries one itself; deeper objects are not searched.
    template <class T>
    static T* GetComponentFromSceneRoot(const Engine::Scene& scene) {
        for (Engine::GameObject* root : scene.GetRootGameObjects())
            if (T* found = root->GetComponent<T>())
                return found;
        return nullptr;
    }

    // The first hit of GetComponentInChildren (the object itself first, then its descendants; inactive
    // ones only when `includeInactive`) over the roots in order.
    template <class T>
    static T* GetComponentInChildrenFromSceneRoot(const Engine::Scene& scene, bool includeInactive) {
        for (Engine::GameObject* root : scene.GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    // Every T carried by the root objects themselves.
    template <class T>
    static std::vector<T*> GetComponentsFromSceneRoot(const Engine::Scene& scene) {
        std::vector<T*> result;
        for (Engine::GameObject* root : scene.GetRootGameObjects()) {
            const std::vector<T*> buffer = root->GetComponents<T>();
            result.insert(result.end(), buffer.begin(), buffer.end());
        }
        return result;
    }

    // Every T found by GetComponentsInChildren of each root.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenFromSceneRoot(const Engine::Scene& scene,
                                                                bool includeInactive) {
        std::vector<T*> result;
        for (Engine::GameObject* root : scene.GetRootGameObjects()) {
            const std::vector<T*> buffer = root->GetComponentsInChildren<T>(includeInactive);
            result.insert(result.end(), buffer.begin(), buffer.end());
        }
        return result;
    }
};

} // namespace Kelmora::Common::Extensions
