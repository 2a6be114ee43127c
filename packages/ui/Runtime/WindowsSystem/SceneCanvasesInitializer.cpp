/*
 * Gives Initialize a queue of scene objects to work through, handing suitable canvases to the
 * interface camera as they turn up. The queue replaces recursion, so the depth of the hierarchy
 * does not load the call stack.
 */
#include "packages/ui/Runtime/WindowsSystem/SceneCanvasesInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <deque>

namespace Kelmora::UI::WindowsSystem {

SceneCanvasesInitializer::SceneCanvasesInitializer(std::shared_ptr<GameCamera::IUiCamera> uiCamera,
                                                   std::shared_ptr<GameCamera::IWorldCamera> worldCamera,
                                                   Engine::Scene scene)
    : scene(scene), uiCamera(std::move(uiCamera)), worldCamera(std::move(worldCamera)) {}

void SceneCanvasesInitializer::Initialize() {
    std::deque<Engine::GameObject*> walk;
    for (Engine::GameObject* root : scene.GetRootGameObjects())
        walk.push_back(root);
    while (!walk.empty()) {
        Engine::GameObject* object = walk.front();
        walk.pop_front();
        if (auto* canvas = object->GetComponent<Engine::UI::Canvas>()) {
            if (canvas->renderMode() == Engine::UI::RenderMode::ScreenSpaceCamera)
                uiCamera->Bind(*canvas);
            // Applies to a canvas of any render mode: an overlay canvas is not bound, and a
            // camera-mode canvas nested below it is not reached either.
            continue;
        }
        Engine::Transform& transform = object->transform();
        for (int index = 0; index < transform.childCount(); ++index)
            walk.push_back(&transform.GetChild(index)->gameObject());
    }
}

} // namespace Kelmora::UI::WindowsSystem
