/*
 * Finds the context of a scene and gives Context its scene-specific steps: binding itself and
 * injecting the objects under every root of its scene.
 */
#include "engine/di/SceneContext.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"

namespace Engine::DI {

void SceneContext::Describe(TypeDescription<SceneContext>& type) {
    type.Base<Context>();
}

SceneContext* SceneContext::ForScene(Scene scene) {
    if (!scene.isLoaded())
        return nullptr;
    SceneContext* found = nullptr;
    for (GameObject* root : scene.GetRootGameObjects()) {
        // Passing true includes inactive objects. The search goes on after a match so that a
        // second context is reported instead of ignored.
        for (SceneContext* context : root->GetComponentsInChildren<SceneContext>(true)) {
            if (found != nullptr && found != context)
                throw InvalidOperationException("The scene '" + scene.name() +
                                                "' has more than one SceneContext.");
            found = context;
        }
    }
    return found;
}

void SceneContext::BindSelf(DiContainer& container) {
    container.Bind<SceneContext>().FromInstance(this);
}

void SceneContext::InjectComponents(DiContainer& container) {
    // Covers the whole scene, where the project context injects only its own game object.
    for (GameObject* root : gameObject().scene().GetRootGameObjects())
        container.InjectGameObject(*root);
}

} // namespace Engine::DI
