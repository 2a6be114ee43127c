#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/di/Context.h"

namespace Engine::DI {

// The context of one scene: a component in the scene listing the scene's installers; its container is
// disposed when the scene starts to unload, before any of the scene's objects go:
//
//   {"id": 1, "name": "SceneContext", "components": [{"type": "Engine.DI.SceneContext", "id": 2,
//     "fields": {"monoInstallers": [3], "scriptableObjectInstallers": ["Resources/Settings/X.asset.json"]}}]}
//
// Once Contexts::Attach() has hooked the scene manager, loading the scene builds the context before
// any Awake of the scene: its container's parent is the context of the first loaded scene (for content
// scenes loaded later) or the project context. Every injectable component of the scene, inactive ones
// included, gets its Construct. The initializables run when the scene has loaded; the container is
// disposed when the scene unloads (an application reload included) or the application quits.
class SceneContext : public Context {
public:
    static void Describe(TypeDescription<SceneContext>& type);

    // The context of a loaded scene; null when it has none.
    static SceneContext* ForScene(Scene scene);

    // Builds the context of a scene whose objects exist (what the scene hooks do on sceneBuilt).
    void BuildFor(const std::shared_ptr<DiContainer>& parent) { Build(parent); }

protected:
    void BindSelf(DiContainer& container) override;
    void InjectComponents(DiContainer& container) override;
};

} // namespace Engine::DI

ENGINE_TYPE_NAME(Engine::DI::SceneContext, "Engine.DI.SceneContext")
