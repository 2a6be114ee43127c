/*
 * Runs each public content request as an operation driven by a coroutine. An entry point creates
 * the operation and its handle, then passes a work coroutine to Run; the work stores a result, and
 * Drive marks the operation succeeded or failed, calls the failure hook and releases it if asked.
 * Works look up catalog entries, fetch what is missing and, for assets and scenes, acquire the
 * bundles before loading. All of them share the one ContentState, so anything taken from it must
 * be copied or looked up again after a wait.
 */
#include "engine/content/ContentSystem.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonFile.h"
#include "engine/content/ContentInvalidKeyException.h"
#include "engine/content/ContentOperationException.h"
#include "engine/content/ContentProviderException.h"
#include "engine/content/ContentRemoteProviderException.h"
#include "engine/content/ContentState.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/ExceptionAs.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "engine/web/WebTransfers.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace Engine::Content {

namespace {

ContentState& State() {
    return ContentState::Current();
}

template <class T>
std::shared_ptr<ContentOperationOf<T>> Begin(const std::string& kind) {
    // Making the state resets the counters, so it has to exist before the operation is counted;
    // otherwise the first count would be lost.
    State();
    ContentCounters::Mutable().operationsStarted[kind]++;
    return std::make_shared<ContentOperationOf<T>>(kind);
}

// Runs an operation's work and settles the operation with its outcome.
Task<void> Drive(std::shared_ptr<ContentOperation> operation, Task<void> work, bool autoRelease) {
    try {
        co_await std::move(work);
        operation->Succeed();
    } catch (...) {
        operation->Fail(std::current_exception());
    }
    // The work may end after shutdown has dropped the state. Without the Exists check, State()
    // would then create a new one or throw.
    if (operation->Status() == ContentOperationStatus::Failed && ContentState::Exists()) {
        // A copy of the hook is called, so a hook that replaces itself through SetFailureHook
        // doesn't destroy the function being run.
        ContentState::FailureHook hook = State().failureHook;
        if (hook)
            hook(ContentHandle(operation), operation->Error());
    }
    // Release comes last, so the hook still gets the operation before its automatic release.
    if (autoRelease)
        operation->Release();
}

void Run(std::shared_ptr<ContentOperation> operation, Task<void> work, bool autoRelease) {
    Drive(std::move(operation), std::move(work), autoRelease).Forget();
}

std::exception_ptr RemoteFailure(const std::string& message, std::shared_ptr<const ResourceLocation> location) {
    return std::make_exception_ptr(ContentRemoteProviderException(message, std::move(location)));
}

// Waits for the fetches of the bundles not yet on the device; a failed fetch fails the operation with
// an operation error wrapping the fetch's remote-provider error.
Task<void> FetchAll(std::shared_ptr<ContentOperation> operation, Locations bundles) {
    std::vector<std::shared_ptr<BundleFetch>> fetches;
    for (const auto& location : bundles)
        if (location->Data() && location->Data()->ComputeSize() > 0) {
            // Fetch returns a running fetch of the same bundle when there is one, so operations
            // that need it at the same time share one transfer.
            fetches.push_back(State().Fetch(location));
            operation->AddFetch(fetches.back());
        }
    // With everything on the device there is nothing to wait for, and the operation goes on at
    // once.
    if (fetches.empty())
        co_return;
    std::function<bool()> allDone = [fetches] {
        return std::all_of(fetches.begin(), fetches.end(), [](const auto& fetch) { return fetch->IsDone(); });
    };
    // Waits for all fetches even if one has already failed. The error reported is then the first
    // in bundle order, not the first in time.
    co_await WaitUntil(std::move(allDone));
    for (const auto& fetch : fetches)
        if (fetch->Error()) {
            const auto* remote = ExceptionAs<Exception>(fetch->Error());
            throw ContentOperationException(remote ? remote->Message() : "A bundle could not be fetched.",
                                            fetch->Error());
        }
}

// A download file of its own for each fetch, so fetches running at once never share one.
std::filesystem::path DownloadFile(const std::string& name) {
    // The counter is shared by all names: the first two calls could give "catalog.hash.1.tmp" and
    // "main.json.2.tmp".
    static int serial = 0;
    return State().Options().catalogFolder / (name + "." + std::to_string(++serial) + ".tmp");
}

// One small file from the remote folder, as text.
Task<std::string> FetchText(std::string url, std::filesystem::path temporary) {
    std::error_code error;
    std::filesystem::create_directories(temporary.parent_path(), error);
    std::shared_ptr<Web::WebTransfer> transfer = Web::WebTransfers::Start({url, temporary, {}});
    ContentCounters::Mutable().transfersStarted++;
    std::function<bool()> done = [transfer] { return transfer->IsDone(); };
    co_await WaitUntil(std::move(done));
    if (!transfer->Succeeded()) {
        std::filesystem::remove(temporary, error);
        const std::string message = "Fetching " + url + " failed: " + transfer->Describe();
        // This location serves only to tell the inner error which URL failed; it belongs to no
        // catalog.
        auto location = std::make_shared<ResourceLocation>(url, url, "System.String");
        throw ContentOperationException(message, RemoteFailure(message, location));
    }
    std::string text = AtomicFile::ReadAll(temporary);
    std::filesystem::remove(temporary, error);
    co_return text;
}

// Cuts the end first, then the start: " ab\n" becomes " ab" and then "ab". For blank text the
// first step leaves an empty string, and min turns the npos of the second search into 0, which
// substr accepts.
std::string Trimmed(std::string text) {
    const auto end = text.find_last_not_of(" \t\r\n");
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text.substr(std::min(text.size(), text.find_first_not_of(" \t\r\n")));
}

Task<void> InitializeWork(std::shared_ptr<ContentOperationOf<bool>> operation) {
    State().EnsureInitialized();
    operation->SetResult(true);
    co_return;
}

// Compares the one remote hash with the hash of each catalog in use and returns the ids of those
// that differ. Nothing is replaced here; that is left to UpdateCatalogs.
Task<void> CheckForUpdatesWork(std::shared_ptr<ContentOperationOf<std::vector<std::string>>> operation) {
    State().EnsureInitialized();
    // A copy, because Configure may change the state's options during the wait.
    const ContentOptions options = State().Options();
    std::string remote = co_await FetchText(options.remoteBaseUrl + "/catalog.hash", DownloadFile("catalog.hash"));
    // A line break at the end of the hash file would otherwise make every catalog look changed.
    remote = Trimmed(std::move(remote));
    std::vector<std::string> changed;
    for (const ContentCatalog& catalog : State().Catalogs())
        if (catalog.hash != remote)
            changed.push_back(catalog.catalogId);
    operation->SetResult(std::move(changed));
}

// Accepts the text only if it parses, carries the requested id and matches the hash it states.
// Each failure becomes an operation error wrapping a remote-provider error, the same shape
// FetchAll and FetchText give.
ContentCatalog ParseRemoteCatalog(const std::string& text, const std::string& url, const std::string& id) {
    auto location = std::make_shared<ResourceLocation>(url, id, "Engine.Content.ContentCatalog");
    ContentCatalog catalog;
    try {
        catalog = ContentCatalog::Parse(JsonFile::Parse(text, url), url);
    } catch (const Exception& damaged) {
        throw ContentOperationException(damaged.Message(),
                                        RemoteFailure("The remote catalog is damaged: " + damaged.Message(), location));
    }
    std::string fault;
    if (catalog.catalogId != id)
        fault = "The remote catalog has the id '" + catalog.catalogId + "', not '" + id + "'.";
    else if (catalog.ComputeHash() != catalog.hash)
        fault = "The remote catalog's content does not match its hash " + catalog.hash + ".";
    if (!fault.empty())
        throw ContentOperationException(fault, RemoteFailure(fault, location));
    return catalog;
}

// The index holds only until the catalogs change, so look it up again after a wait.
std::size_t CatalogIndex(const std::string& id) {
    const auto& catalogs = State().Catalogs();
    for (std::size_t i = 0; i < catalogs.size(); ++i)
        if (catalogs[i].catalogId == id)
            return i;
    throw ContentOperationException("No catalog in use has the id '" + id + "'.");
}

// Handles the ids one after another. If a later one fails, the operation fails too, but the
// catalogs already replaced stay in use and no result lists them.
Task<void> UpdateCatalogsWork(std::shared_ptr<ContentOperationOf<std::vector<std::string>>> operation,
                              std::vector<std::string> ids, bool autoClean) {
    State().EnsureInitialized();
    std::vector<std::string> updated;
    for (const std::string& id : ids) {
        // Called only for its exception: an unknown id fails before anything is downloaded.
        CatalogIndex(id);
        const ContentOptions options = State().Options();
        const std::string url = options.remoteBaseUrl + "/catalog.json";
        std::string text = co_await FetchText(url, DownloadFile(id + ".json"));
        ContentCatalog catalog = ParseRemoteCatalog(text, url, id);
        // The file is written before the catalog in memory is replaced, so a failed write leaves
        // the old catalog in use. EnsureInitialized reads this same path on the next run.
        AtomicFile::Write(options.catalogFolder / (id + ".json"), text);
        State().ReplaceCatalog(CatalogIndex(id), std::move(catalog));
        updated.push_back(id);
    }
    // Runs after all replacements, so the bundles kept are those the new catalogs name, plus the
    // ones still loaded.
    if (autoClean)
        State().CleanCache(false);
    operation->SetResult(std::move(updated));
}

Task<void> CleanBundleCacheWork(std::shared_ptr<ContentOperationOf<bool>> operation) {
    // The catalogs must be read first: without them the cleaning would find no names to keep and
    // would remove cached bundles that are still current.
    State().EnsureInitialized();
    State().CleanCache(false);
    operation->SetResult(true);
    co_return;
}

Locations LocationsOf(const std::string& key, const std::string& type) {
    Locations locations;
    for (const CatalogEntry* entry : State().FindEntries(key, type))
        locations.push_back(State().AssetLocation(*entry));
    return locations;
}

// Compares by value because AssetLocation builds a new object on every call, so equal pointers
// can't be expected.
bool SameLocation(const std::shared_ptr<const ResourceLocation>& a, const std::shared_ptr<const ResourceLocation>& b) {
    return a->InternalId() == b->InternalId() && a->PrimaryKey() == b->PrimaryKey() &&
           a->ResourceType() == b->ResourceType();
}

bool Holds(const Locations& list, const std::shared_ptr<const ResourceLocation>& location) {
    return std::any_of(list.begin(), list.end(), [&](const auto& other) { return SameLocation(other, location); });
}

// Combines the lists found for each key. If key 1 gives x and y and key 2 gives y and z, UseFirst
// returns x and y, Union returns x, y and z, and the remaining case returns only y.
Locations Merge(const std::vector<Locations>& perKey, MergeMode mode) {
    Locations merged;
    if (mode == MergeMode::UseFirst) {
        // Keys that found nothing are skipped, so the first list with content wins.
        for (const Locations& locations : perKey)
            if (!locations.empty())
                return locations;
        return merged;
    }
    for (std::size_t i = 0; i < perKey.size(); ++i)
        for (const auto& location : perKey[i]) {
            if (Holds(merged, location))
                continue;
            // A single key with no locations makes this false for every location, so an
            // intersection is then empty.
            const bool everywhere = std::all_of(perKey.begin(), perKey.end(),
                                                [&](const Locations& other) { return Holds(other, location); });
            if (mode == MergeMode::Union || everywhere)
                merged.push_back(location);
        }
    return merged;
}

// A key without entries adds an empty list and is no error, unlike in DownloadSizeWork.
Task<void> LoadLocationsWork(std::shared_ptr<ContentOperationOf<Locations>> operation, std::vector<std::string> keys,
                             MergeMode mode, std::string type) {
    State().EnsureInitialized();
    std::vector<Locations> perKey;
    for (const std::string& key : keys)
        perKey.push_back(LocationsOf(key, type));
    operation->SetResult(Merge(perKey, mode));
    co_return;
}

// The bundle locations the locations need (bundle locations among them too), each once.
Locations BundlesNeeded(const Locations& locations) {
    Locations bundles;
    std::set<const ResourceLocation*> seen;
    // Filled in reverse because the stack is read from the back, which keeps the bundles in the
    // order of the locations given.
    std::vector<std::shared_ptr<const ResourceLocation>> pending(locations.rbegin(), locations.rend());
    while (!pending.empty()) {
        std::shared_ptr<const ResourceLocation> next = pending.back();
        pending.pop_back();
        if (!next || !seen.insert(next.get()).second)
            continue;
        // Data tells a bundle location from an asset location. An asset adds nothing itself, but
        // its dependencies lead to its bundle.
        if (next->Data())
            bundles.push_back(next);
        const auto& dependencies = next->Dependencies();
        for (auto it = dependencies.rbegin(); it != dependencies.rend(); ++it)
            pending.push_back(*it);
    }
    return bundles;
}

// Sums what is still to be fetched. BundlesNeeded removes repeats, so a bundle shared by two keys
// is counted once; one unknown key fails the whole request.
Task<void> DownloadSizeWork(std::shared_ptr<ContentOperationOf<std::int64_t>> operation,
                            std::vector<std::string> keys) {
    State().EnsureInitialized();
    Locations all;
    for (const std::string& key : keys) {
        Locations found = LocationsOf(key, {});
        if (found.empty())
            throw ContentInvalidKeyException(key);
        all.insert(all.end(), found.begin(), found.end());
    }
    std::int64_t total = 0;
    for (const auto& bundle : BundlesNeeded(all))
        total += bundle->Data()->ComputeSize();
    operation->SetResult(total);
    co_return;
}

// Brings the bundles to the device only. They are not parsed or mounted, and the operation takes
// no reference to them.
Task<void> DownloadWork(std::shared_ptr<ContentOperationOf<bool>> operation, Locations locations) {
    State().EnsureInitialized();
    co_await FetchAll(operation, BundlesNeeded(locations));
    operation->SetResult(true);
}

// When several entries match, the first in catalog order is used. The reference leads into the
// catalog, so callers copy it before they wait.
const CatalogEntry& SingleEntry(const std::string& key, const std::string& type) {
    std::vector<const CatalogEntry*> entries = State().FindEntries(key, type);
    if (entries.empty())
        throw ContentInvalidKeyException(key, type);
    return *entries.front();
}

// Fetches and loads the entry's bundles for as long as the operation holds them.
Task<void> BringBundles(std::shared_ptr<ContentOperation> operation, CatalogEntry entry) {
    // The closure is taken once, before the wait, so the bundles acquired are the very ones
    // fetched even if a catalog update replaces the locations meanwhile.
    Locations bundles = State().BundleClosure(entry.bundle);
    co_await FetchAll(operation, bundles);
    State().AcquireBundles(*operation, bundles);
}

// Works for any asset type, because the sink stores the result in the typed operation. The bundles
// stay acquired for as long as the operation holds them, also after this work has ended.
Task<void> LoadAssetWork(std::shared_ptr<ContentOperation> operation, std::string key, std::string type,
                         std::function<void(std::shared_ptr<Object>)> sink) {
    State().EnsureInitialized();
    const CatalogEntry entry = SingleEntry(key, type);
    co_await BringBundles(operation, entry);
    const auto location = State().AssetLocation(entry);
    const ContentBundleFile* bundle = State().LoadedBundle(entry.bundle);
    // The database falls back to the built-in assets, so without this check an asset absent from
    // its bundle could be served from there.
    if (bundle == nullptr || bundle->Find(entry.path) == nullptr)
        throw ContentProviderException("The bundle " + entry.bundle + " has no asset " + entry.path + ".", location);
    std::shared_ptr<Object> asset;
    try {
        asset = State().Database()->Load(entry.path);
    } catch (const Exception& bad) {
        throw ContentProviderException("The asset " + entry.path + " of the bundle " + entry.bundle +
                                           " could not be read: " + bad.Message(),
                                       location, std::current_exception());
    }
    sink(std::move(asset));
}

// The last loaded scene of that name (the one a load just made, when it is loaded more than once).
Scene NewestScene(const std::string& name) {
    // Searches from the end, on the basis that newly loaded scenes are listed after older ones. An
    // empty Scene comes back when no name matches.
    for (int i = SceneManager::sceneCount() - 1; i >= 0; --i)
        if (SceneManager::GetSceneAt(i).name() == name)
            return SceneManager::GetSceneAt(i);
    return {};
}

Task<void> LoadSceneWork(std::shared_ptr<ContentOperationOf<SceneInstance>> operation, std::string key,
                         LoadSceneMode mode, SceneReleaseMode releaseMode) {
    State().EnsureInitialized();
    const CatalogEntry entry = SingleEntry(key, "Engine.Scene");
    co_await BringBundles(operation, entry);
    std::string path;
    // Must cut the name as SceneNameOf does, at the first dot: "Scenes/MainMenu.scene.json" gives
    // "MainMenu". Otherwise FindScene would not find the scene.
    const std::string name = std::filesystem::path(entry.path).filename().string();
    const std::string sceneName = name.substr(0, name.find('.'));
    if (State().FindScene(sceneName, path) == nullptr)
        throw ContentProviderException("The bundle " + entry.bundle + " has no scene " + entry.path + ".",
                                       State().AssetLocation(entry));
    // The scene manager gets only the name; it reaches the packed document through the
    // ContentSceneSource registered with the state.
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName, mode);
    std::function<bool()> loaded = [load] { return load->isDone(); };
    co_await WaitUntil(std::move(loaded));
    if (load->error())
        throw ContentProviderException("The scene " + entry.path + " could not be built.", State().AssetLocation(entry),
                                       load->error());
    Scene scene = NewestScene(sceneName);
    // Remembered by scene handle so that UnloadSceneWork can find the load. The map holds the
    // operation weakly and so does not keep it alive.
    State().sceneLoads[scene.handle()] = {operation, releaseMode};
    operation->SetResult(SceneInstance(scene));
}

// Unloads one scene and, if it was loaded with ReleaseSceneWhenSceneUnloaded, releases the load
// operation too, which lets go of the bundles it holds.
Task<void> UnloadSceneWork(std::shared_ptr<ContentOperationOf<SceneInstance>> operation, SceneInstance instance) {
    const Scene scene = instance.Scene();
    if (!scene.isLoaded())
        throw ContentOperationException("The scene " + scene.name() + " is not loaded.");
    if (State().unloadingScenes.count(scene.handle()) != 0)
        throw ContentOperationException("The scene " + scene.name() + " is already unloading.");
    // Marked before the unload starts, so a second request made during the wait is refused.
    State().unloadingScenes.insert(scene.handle());
    std::shared_ptr<AsyncOperation> unload;
    try {
        unload = SceneManager::UnloadSceneAsync(scene);
    } catch (...) {
        // If the unload can't even start, the mark is removed; otherwise every later attempt would
        // be refused as already unloading.
        State().unloadingScenes.erase(scene.handle());
        throw;
    }
    std::function<bool()> unloaded = [unload] { return unload->isDone(); };
    co_await WaitUntil(std::move(unloaded));
    State().unloadingScenes.erase(scene.handle());
    auto load = State().sceneLoads.find(scene.handle());
    if (load != State().sceneLoads.end()) {
        // Lock gives null when the load operation is already gone, and then there is nothing to
        // release.
        std::shared_ptr<ContentOperation> loadOperation = load->second.operation.lock();
        const bool release = load->second.releaseMode == SceneReleaseMode::ReleaseSceneWhenSceneUnloaded;
        // Both values needed from the record are read before this erase, which invalidates the
        // iterator.
        State().sceneLoads.erase(load);
        if (release && loadOperation)
            loadOperation->Release();
    }
    if (unload->error())
        std::rethrow_exception(unload->error());
    operation->SetResult(instance);
}

} // namespace

// Like the other entry points, this creates the state if there is none and throws when no engine
// is running.
void ContentSystem::Configure(ContentOptions options) {
    State().Configure(std::move(options));
}

const ContentOptions& ContentSystem::Options() {
    return State().Options();
}

ContentHandleOf<bool> ContentSystem::InitializeAsync(bool autoReleaseHandle) {
    auto operation = Begin<bool>("Initialize");
    // The handle is made before the work is handed over, so the caller gets one even if the work
    // ends at once and the operation is released automatically. The other entry points keep this
    // order.
    ContentHandleOf<bool> handle(operation);
    Run(operation, InitializeWork(operation), autoReleaseHandle);
    return handle;
}

ContentHandleOf<std::vector<std::string>> ContentSystem::CheckForCatalogUpdates(bool autoReleaseHandle) {
    auto operation = Begin<std::vector<std::string>>("CheckForCatalogUpdates");
    ContentHandleOf<std::vector<std::string>> handle(operation);
    Run(operation, CheckForUpdatesWork(operation), autoReleaseHandle);
    return handle;
}

ContentHandleOf<std::vector<std::string>> ContentSystem::UpdateCatalogs(std::vector<std::string> catalogIds,
                                                                        bool autoCleanBundleCache,
                                                                        bool autoReleaseHandle) {
    auto operation = Begin<std::vector<std::string>>("UpdateCatalogs");
    ContentHandleOf<std::vector<std::string>> handle(operation);
    Run(operation, UpdateCatalogsWork(operation, std::move(catalogIds), autoCleanBundleCache), autoReleaseHandle);
    return handle;
}

ContentHandleOf<bool> ContentSystem::CleanBundleCache(bool autoReleaseHandle) {
    auto operation = Begin<bool>("CleanBundleCache");
    ContentHandleOf<bool> handle(operation);
    Run(operation, CleanBundleCacheWork(operation), autoReleaseHandle);
    return handle;
}

// Needs no catalog, since nothing is kept on a catalog's account. Bundles that are loaded keep
// their cached files all the same.
bool ContentSystem::ClearCache() {
    State().CleanCache(true);
    return true;
}

ContentHandleOf<Locations> ContentSystem::LoadResourceLocationsAsync(std::vector<std::string> keys, MergeMode mode,
                                                                     std::string type) {
    auto operation = Begin<Locations>("LoadResourceLocations");
    ContentHandleOf<Locations> handle(operation);
    // There is no automatic release here, so the caller has to release the handle; the same goes
    // for download sizes, assets and scenes.
    Run(operation, LoadLocationsWork(operation, std::move(keys), mode, std::move(type)), false);
    return handle;
}

ContentHandleOf<std::int64_t> ContentSystem::GetDownloadSizeAsync(std::vector<std::string> keys) {
    auto operation = Begin<std::int64_t>("GetDownloadSize");
    ContentHandleOf<std::int64_t> handle(operation);
    Run(operation, DownloadSizeWork(operation, std::move(keys)), false);
    return handle;
}

ContentHandleOf<bool> ContentSystem::DownloadDependenciesAsync(Locations locations, bool autoReleaseHandle) {
    auto operation = Begin<bool>("DownloadDependencies");
    ContentHandleOf<bool> handle(operation);
    Run(operation, DownloadWork(operation, std::move(locations)), autoReleaseHandle);
    return handle;
}

// The caller brings its own operation, typed for the asset it wants. That bypasses Begin, so the
// state is made and the start is counted here, in the same order.
void ContentSystem::StartLoadAsset(std::shared_ptr<ContentOperation> operation, std::string key, std::string type,
                                   AssetSink sink) {
    State();
    ContentCounters::Mutable().operationsStarted["LoadAsset"]++;
    Run(operation, LoadAssetWork(operation, std::move(key), std::move(type), std::move(sink)), false);
}

ContentHandleOf<std::shared_ptr<Object>> ContentSystem::LoadAssetAsync(std::string key, std::string type) {
    auto operation = std::make_shared<ContentOperationOf<std::shared_ptr<Object>>>("LoadAsset");
    // A bare pointer is enough: the sink is called only inside LoadAssetWork, whose own shared
    // pointer keeps the operation alive.
    ContentOperationOf<std::shared_ptr<Object>>* target = operation.get();
    ContentHandleOf<std::shared_ptr<Object>> handle(operation);
    StartLoadAsset(operation, std::move(key), std::move(type),
                   [target](std::shared_ptr<Object> asset) { target->SetResult(std::move(asset)); });
    return handle;
}

ContentHandleOf<SceneInstance> ContentSystem::LoadSceneAsync(std::string key, LoadSceneMode mode, bool activateOnLoad,
                                                             int priority, SceneReleaseMode releaseMode) {
    // Scenes are built in one step on the main thread: every load activates, and priority has nothing
    // to order.
    (void)activateOnLoad;
    (void)priority;
    auto operation = Begin<SceneInstance>("LoadScene");
    ContentHandleOf<SceneInstance> handle(operation);
    Run(operation, LoadSceneWork(operation, std::move(key), mode, releaseMode), false);
    return handle;
}

ContentHandleOf<SceneInstance> ContentSystem::UnloadSceneAsync(SceneInstance scene, bool autoReleaseHandle) {
    auto operation = Begin<SceneInstance>("UnloadScene");
    ContentHandleOf<SceneInstance> handle(operation);
    Run(operation, UnloadSceneWork(operation, scene), autoReleaseHandle);
    return handle;
}

// Replaces the hook that logs errors, set when the state is made. An empty function turns
// reporting off, and the choice is lost when the state ends.
void ContentSystem::SetFailureHook(FailureHook hook) {
    State().failureHook = std::move(hook);
}

bool ContentSystem::HasFailureHook() {
    return static_cast<bool>(State().failureHook);
}

std::shared_ptr<AssetDatabase> ContentSystem::Database() {
    return State().Database();
}

// Asks by name only, so the answer doesn't tell which version of the bundle is loaded.
bool ContentSystem::IsBundleLoaded(const std::string& bundle) {
    return State().IsLoaded(bundle);
}

} // namespace Engine::Content
