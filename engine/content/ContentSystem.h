#pragma once

#include "engine/content/ContentCounters.h"
#include "engine/content/ContentHandle.h"
#include "engine/content/ContentOptions.h"
#include "engine/content/MergeMode.h"
#include "engine/content/ResourceLocation.h"
#include "engine/content/SceneInstance.h"
#include "engine/content/SceneReleaseMode.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Engine::Content {

using Locations = std::vector<std::shared_ptr<const ResourceLocation>>;

// The remote content system (the stand-in for the engine's own): catalogs mapping content keys to
// assets packed in bundles, bundles fetched from the remote base URL into the cache, and typed asset
// and scene loads from loaded bundles. engine/content/README.md tells the formats and the rules.
//
// Every operation returns a handle at once; the work goes on in the frame loop (transfers in the
// early update, operation steps in the update). The first operation of a run initialises the system
// (reads the catalog in use); a failure of it fails that operation. A failed operation is handed to
// the failure hook, which writes its error to the engine log until someone replaces or clears it.
class ContentSystem {
public:
    // Before the first operation of a run; the defaults come from AssetDatabase::Main()'s folder.
    static void Configure(ContentOptions options);
    static const ContentOptions& Options();

    static ContentHandleOf<bool> InitializeAsync(bool autoReleaseHandle = true);
    // The ids of the catalogs in use whose remote hash differs.
    static ContentHandleOf<std::vector<std::string>> CheckForCatalogUpdates(bool autoReleaseHandle = true);
    // Fetches and uses the remote catalogs of those ids; the result is the ids updated.
    static ContentHandleOf<std::vector<std::string>> UpdateCatalogs(std::vector<std::string> catalogIds,
                                                                    bool autoCleanBundleCache = false,
                                                                    bool autoReleaseHandle = true);
    // Drops cached bundles that no catalog in use names.
    static ContentHandleOf<bool> CleanBundleCache(bool autoReleaseHandle = true);
    // Drops every cached bundle not loaded now. Synchronous; true when nothing failed.
    static bool ClearCache();

    // Locations of the assets with those keys (or GUIDs), of `type` when one is given; unknown keys
    // give none.
    static ContentHandleOf<Locations> LoadResourceLocationsAsync(std::vector<std::string> keys, MergeMode mode,
                                                                 std::string type = {});
    // Bytes to fetch for the keys, each uncached bundle counted once; fails with
    // ContentInvalidKeyException naming the first unknown key.
    static ContentHandleOf<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys);
    // Fetches the bundles the locations need (a bundle location itself too).
    static ContentHandleOf<bool> DownloadDependenciesAsync(Locations locations, bool autoReleaseHandle = false);

    // An asset of type T (Engine::Object for any type); an entry of another type counts as an unknown key.
    template <class T>
    static ContentHandleOf<std::shared_ptr<T>> LoadAssetAsync(std::string key);
    // The same for a type known at run time by its catalog type name ("" for any type).
    static ContentHandleOf<std::shared_ptr<Object>> LoadAssetAsync(std::string key, std::string type);
    static ContentHandleOf<SceneInstance> LoadSceneAsync(
        std::string key, LoadSceneMode mode = LoadSceneMode::Single, bool activateOnLoad = true, int priority = 100,
        SceneReleaseMode releaseMode = SceneReleaseMode::ReleaseSceneWhenSceneUnloaded);
    // Fails with a ContentOperationException for a scene already unloaded or unloading.
    static ContentHandleOf<SceneInstance> UnloadSceneAsync(SceneInstance scene, bool autoReleaseHandle = true);

    // Called for each failed operation; null calls nothing.
    using FailureHook = std::function<void(const ContentHandle& handle, std::exception_ptr error)>;
    static void SetFailureHook(FailureHook hook);
    static bool HasFailureHook();

    static const ContentCounters& Counters() { return ContentCounters::Mutable(); }
    // The database packed documents load through (loaded bundles, then the built-in assets).
    static std::shared_ptr<AssetDatabase> Database();
    // Whether a bundle of the catalogs in use is loaded (held by some operation).
    static bool IsBundleLoaded(const std::string& bundle);

private:
    using AssetSink = std::function<void(std::shared_ptr<Object>)>;
    static void StartLoadAsset(std::shared_ptr<ContentOperation> operation, std::string key, std::string type,
                               AssetSink sink);
};

template <class T>
ContentHandleOf<std::shared_ptr<T>> ContentSystem::LoadAssetAsync(std::string key) {
    auto operation = std::make_shared<ContentOperationOf<std::shared_ptr<T>>>("LoadAsset");
    std::string type;
    if constexpr (!std::is_same_v<T, Object>)
        type = std::string(FullTypeName<T>());
    ContentOperationOf<std::shared_ptr<T>>* target = operation.get();
    ContentHandleOf<std::shared_ptr<T>> handle(operation);
    StartLoadAsset(operation, std::move(key), std::move(type),
                   [target](std::shared_ptr<Object> asset) { target->SetResult(std::dynamic_pointer_cast<T>(asset)); });
    return handle;
}

} // namespace Engine::Content
