/*
 * Keeps the table of loaded scenes, plus one project scene held apart from it, and queues load and
 * unload requests until ProcessPendingOperations runs them. A load registers fresh SceneData, has
 * a builder or source fill it, then raises sceneBuilt and sceneLoaded. An unload raises
 * sceneUnloading, destroys the objects, drops the table entry and raises sceneUnloaded. All of
 * this shares the one State() object, and Scene handles are resolved against it by Find.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/AwakeningScope.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneData.h"

#include <algorithm>
#include <map>

namespace Engine {

namespace {

// A Load uses name and mode, an Unload uses handle. The operation is shared with the caller who
// made the request, which is how its completion or failure gets back to them.
struct PendingOperation {
    enum class Kind { Load, Unload } kind;
    std::string name;
    int handle = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneManagerState {
    std::vector<std::unique_ptr<SceneData>> loaded; // load order
    std::unique_ptr<SceneData> project;
    int activeHandle = 0;
    // Starts at 1 because 0 stands for no scene, and is not reset by UnloadEverything, so a handle
    // kept from before cannot match a later scene.
    int nextHandle = 1;
    std::vector<PendingOperation> pending;
    std::vector<std::shared_ptr<ISceneSource>> sources;
    std::map<std::string, std::function<void(Scene)>> builders;
    Event<Scene> sceneBuilt;
    Event<Scene, LoadSceneMode> sceneLoaded;
    Event<Scene> sceneUnloading;
    Event<Scene> sceneUnloaded;
};

SceneManagerState& State() {
    static SceneManagerState state;
    return state;
}

std::unique_ptr<SceneData> NewSceneData(const std::string& name) {
    auto data = std::make_unique<SceneData>();
    data->handle = State().nextHandle++;
    data->name = name;
    data->path = name;
    // Set before any content exists, so a scene already reports itself as loaded while it is being
    // built.
    data->isLoaded = true;
    return data;
}

void DestroyObjectsOf(SceneData& data) {
    // Roots first to last; each destroys its own hierarchy.
    const std::vector<GameObject*> roots = data.roots;
    for (GameObject* root : roots) {
        Ref<GameObject> alive(root);
        if (alive)
            Object::DestroyImmediate(root);
    }
}

// An unknown handle is ignored. If the same scene is queued for unloading twice, the second
// request finds nothing and still completes normally.
void UnloadNow(int handle) {
    auto& state = State();
    auto it = std::find_if(state.loaded.begin(), state.loaded.end(),
                           [handle](const auto& data) { return data->handle == handle; });
    if (it == state.loaded.end())
        return;
    try {
        state.sceneUnloading.Invoke(Scene(handle));
    } catch (...) {
        // A throwing listener is only logged, so it cannot keep the scene from being unloaded.
        Debug::LogException(std::current_exception());
    }
    DestroyObjectsOf(*SceneManager::Find(handle));
    // Destroy hooks may have changed the list: look the scene up again.
    it = std::find_if(state.loaded.begin(), state.loaded.end(),
                      [handle](const auto& data) { return data->handle == handle; });
    if (it == state.loaded.end())
        return;
    // The entry leaves the table before sceneUnloaded is raised, so listeners get a handle that no
    // longer resolves: IsValid() is false and name() is empty.
    std::unique_ptr<SceneData> data = std::move(*it);
    state.loaded.erase(it);
    data->isLoaded = false;
    // The longest-loaded scene left takes over: with 3 and 5 loaded and 5 active, unloading 5
    // makes 3 active.
    if (state.activeHandle == handle)
        state.activeHandle = state.loaded.empty() ? 0 : state.loaded.front()->handle;
    state.sceneUnloaded.Invoke(Scene(handle));
}

// A registered builder wins over the sources, which are asked in the order they were added. The
// name is resolved again here, since builders and sources may have changed after the request was
// accepted.
void BuildContent(const std::string& name, Scene scene) {
    auto& state = State();
    if (auto builder = state.builders.find(name); builder != state.builders.end()) {
        builder->second(scene);
        return;
    }
    for (const auto& source : state.sources) {
        if (source->HasScene(name)) {
            source->BuildScene(name, scene);
            return;
        }
    }
    throw ArgumentException("Scene '" + name + "' couldn't be loaded: no scene of that name is known.");
}

} // namespace

// Takes effect at once, unlike a load, and raises no events. The new scene becomes active only if
// none was.
Scene SceneManager::CreateScene(const std::string& name) {
    auto& state = State();
    auto data = NewSceneData(name);
    const int handle = data->handle;
    state.loaded.push_back(std::move(data));
    if (state.activeHandle == 0)
        state.activeHandle = handle;
    return Scene(handle);
}

// The operation is dropped, so a failure while building shows up only in the log. An unknown name
// still throws here.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    LoadSceneAsync(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!HasScene(name))
        throw ArgumentException("Scene '" + name + "' couldn't be loaded: no scene of that name is known.");
    auto operation = std::make_shared<AsyncOperation>();
    State().pending.push_back({PendingOperation::Kind::Load, name, 0, mode, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    // The isLoaded test has to come first: DataOf throws a different exception for a handle that
    // resolves to nothing.
    if (!scene.isLoaded() || DataOf(scene).isProjectScene)
        throw ArgumentException("Scene to unload is not loaded.");
    auto operation = std::make_shared<AsyncOperation>();
    State().pending.push_back({PendingOperation::Kind::Unload, scene.name(), scene.handle(), {}, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // An unknown name becomes handle 0, which the overload rejects with its exception.
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::GetActiveScene() {
    return Scene(State().activeHandle);
}

bool SceneManager::SetActiveScene(Scene scene) {
    if (!scene.isLoaded() || DataOf(scene).isProjectScene)
        return false;
    State().activeHandle = scene.handle();
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(State().loaded.size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto& loaded = State().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size()))
        throw ArgumentOutOfRangeException("index", "Scene index out of range.");
    return Scene(loaded[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(const std::string& name) {
    // When several loaded scenes share a name, the earliest loaded is returned; the project scene
    // is not searched.
    for (const auto& data : State().loaded)
        if (data->name == name)
            return Scene(data->handle);
    return Scene();
}

Scene SceneManager::ProjectScene() {
    auto& state = State();
    // Made on first request. Because it stays out of the loaded list, Single loads leave it
    // standing and sceneCount does not include it.
    if (!state.project) {
        state.project = NewSceneData("DontDestroyOnLoad");
        state.project->isProjectScene = true;
    }
    return Scene(state.project->handle);
}

void SceneManager::AddSceneSource(std::shared_ptr<ISceneSource> source) {
    State().sources.push_back(std::move(source));
}

void SceneManager::RegisterSceneBuilder(const std::string& name, std::function<void(Scene)> build) {
    // Registering a name again replaces its earlier builder.
    State().builders[name] = std::move(build);
}

bool SceneManager::HasScene(const std::string& name) {
    auto& state = State();
    if (state.builders.count(name) != 0)
        return true;
    return std::any_of(state.sources.begin(), state.sources.end(),
                       [&](const auto& source) { return source->HasScene(name); });
}

Event<Scene>& SceneManager::sceneBuilt() {
    return State().sceneBuilt;
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return State().sceneLoaded;
}

Event<Scene>& SceneManager::sceneUnloading() {
    return State().sceneUnloading;
}

Event<Scene>& SceneManager::sceneUnloaded() {
    return State().sceneUnloaded;
}

void SceneManager::ProcessPendingOperations() {
    // Requests made while these run wait for the next frame.
    auto pending = std::move(State().pending);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly
    // before new requests arrive.
    State().pending.clear();
    for (PendingOperation& op : pending) {
        try {
            if (op.kind == PendingOperation::Kind::Load)
                LoadSceneNow(op.name, op.mode);
            else
                UnloadNow(op.handle);
            op.operation->Complete();
        } catch (...) {
            // The exception goes to the log and into the operation, and the loop carries on with
            // the next request.
            Debug::LogException(std::current_exception());
            op.operation->Complete(std::current_exception());
        }
    }
}

Scene SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    auto& state = State();
    if (mode == LoadSceneMode::Single) {
        // Newest first, reading the list afresh each time because listeners and destroy hooks may
        // change it. The old scenes are gone before building starts, so a failed build does not
        // bring them back.
        while (!state.loaded.empty())
            UnloadNow(state.loaded.back()->handle);
    }
    auto data = NewSceneData(name);
    const Scene scene(data->handle);
    // Registered and, where due, made active before building, so that the builder can resolve the
    // handle it is given.
    state.loaded.push_back(std::move(data));
    if (mode == LoadSceneMode::Single || state.activeHandle == 0)
        state.activeHandle = scene.handle();
    {
        // The enclosing block ends this scope before sceneLoaded is raised.
        AwakeningScope building;
        try {
            BuildContent(name, scene);
            state.sceneBuilt.Invoke(scene);
        } catch (...) {
            // Removes the half-built scene from the table; the rethrow then lets
            // ProcessPendingOperations report the failure.
            UnloadNow(scene.handle());
            throw;
        }
    }
    state.sceneLoaded.Invoke(scene, mode);
    return scene;
}

void SceneManager::UnloadEverything() {
    auto& state = State();
    state.pending.clear();
    while (!state.loaded.empty())
        UnloadNow(state.loaded.back()->handle);
    // Goes after the ordinary scenes, and without unload events. The listeners are cleared last,
    // so they still hear of the scenes unloaded above.
    if (state.project) {
        DestroyObjectsOf(*state.project);
        state.project.reset();
    }
    state.activeHandle = 0;
    state.sources.clear();
    state.builders.clear();
    state.sceneBuilt.Clear();
    state.sceneLoaded.Clear();
    state.sceneUnloading.Clear();
    state.sceneUnloaded.Clear();
}

SceneData* SceneManager::Find(int handle) {
    auto& state = State();
    if (handle == 0)
        return nullptr;
    if (state.project && state.project->handle == handle)
        return state.project.get();
    for (const auto& data : state.loaded)
        if (data->handle == handle)
            return data.get();
    return nullptr;
}

// For callers that need the scene to exist: throws where Find returns null. The reference is good
// only until that scene is unloaded.
SceneData& SceneManager::DataOf(Scene scene) {
    SceneData* data = Find(scene.handle());
    if (data == nullptr)
        throw InvalidOperationException("The scene is not loaded.");
    return *data;
}

} // namespace Engine
