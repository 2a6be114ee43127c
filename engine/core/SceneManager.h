#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/ISceneSource.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

struct SceneData;

// Loads, unloads and lists scenes. A load requested during a frame completes at the start of the next
// frame (initialisation phase): Single mode first unloads every loaded scene, then the new scene's
// objects are built, `sceneBuilt` is raised (the DI layer injects here), Awake/OnEnable run, and
// `sceneLoaded` is raised. Project objects (DontDestroyOnLoad) live in a scene of their own that no load
// unloads.
class SceneManager {
public:
    static Scene CreateScene(const std::string& name);
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene GetSceneByName(const std::string& name);
    static Scene ProjectScene();

    static void AddSceneSource(std::shared_ptr<ISceneSource> source);
    static void RegisterSceneBuilder(const std::string& name, std::function<void(Scene)> build);
    static bool HasScene(const std::string& name);

    static Event<Scene>& sceneBuilt();
    static Event<Scene, LoadSceneMode>& sceneLoaded();
    // Raised before an unloading scene's objects are destroyed (contexts dispose their services here),
    // and after they are gone.
    static Event<Scene>& sceneUnloading();
    static Event<Scene>& sceneUnloaded();

    // Frame loop side.
    static void ProcessPendingOperations();
    // Loads now, letting a content failure propagate (used for the first scene at boot).
    static Scene LoadSceneNow(const std::string& name, LoadSceneMode mode);
    static void UnloadEverything();
    static SceneData* Find(int handle);
    static SceneData& DataOf(Scene scene);
};

} // namespace Engine
