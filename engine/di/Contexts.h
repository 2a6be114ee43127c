#pragma once

namespace Engine::DI {

// Hooks the contexts into the running engine: call Attach() once per EngineRuntime, after it is made
// and before the first scene loads (the app at boot, a test after making its runtime). Then each scene
// with a SceneContext is built when the scene manager raises sceneBuilt (before any Awake of the scene),
// initialized on sceneLoaded (the project context first), and disposed with the scene; at quit the
// scene contexts are disposed, last loaded first, then the project context. Attach also registers the
// DI component and asset types with the type registry.
class Contexts {
public:
    // Safe to call again; does nothing while attached to this runtime.
    static void Attach();
    static bool IsAttached();
    // Every DI type that data files name.
    static void RegisterTypes();
};

} // namespace Engine::DI
