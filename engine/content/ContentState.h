#pragma once

#include "engine/content/BundleCache.h"
#include "engine/content/BundleFetch.h"
#include "engine/content/ContentBundleFile.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentOperation.h"
#include "engine/content/ContentOptions.h"
#include "engine/content/ResourceLocation.h"
#include "engine/content/SceneReleaseMode.h"
#include "engine/core/PlayerLoopSystemHandle.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Engine::Content {

// The content system's state for one run of the engine: catalogs in use, their bundle locations, the
// cache, running fetches and loaded bundles. Made on first use, dropped when the engine stops.
class ContentState : public std::enable_shared_from_this<ContentState> {
public:
    using FailureHook = std::function<void(const class ContentHandle&, std::exception_ptr)>;

    static ContentState& Current();
    static std::shared_ptr<ContentState> CurrentShared();
    static bool Exists();

    ContentState();
    ~ContentState();

    void Configure(ContentOptions options);
    const ContentOptions& Options() const { return options_; }
    const BundleCache& Cache() const { return cache_; }
    const std::shared_ptr<AssetDatabase>& Database() const { return database_; }

    // Reads the catalog in use on first call; throws ContentOperationException when it cannot.
    void EnsureInitialized();
    const std::vector<ContentCatalog>& Catalogs() const { return catalogs_; }
    void ReplaceCatalog(std::size_t index, ContentCatalog catalog);

    // Entries with the key (or GUID), of `type` when given.
    std::vector<const CatalogEntry*> FindEntries(const std::string& key, const std::string& type) const;
    std::shared_ptr<const ResourceLocation> BundleLocation(const std::string& bundle) const;
    std::shared_ptr<const ResourceLocation> AssetLocation(const CatalogEntry& entry) const;
    // The bundle and everything it depends on, each once, depth first; a cycle ends.
    std::vector<std::shared_ptr<const ResourceLocation>> BundleClosure(const std::string& bundle) const;

    // The running fetch of a bundle location, or a new one.
    std::shared_ptr<BundleFetch> Fetch(const std::shared_ptr<const ResourceLocation>& bundleLocation);
    // Loads the bundles (parsed, documents mounted) for as long as `operation` holds them. Throws
    // ContentProviderException for a damaged bundle.
    void AcquireBundles(ContentOperation& operation,
                        const std::vector<std::shared_ptr<const ResourceLocation>>& bundles);
    const ContentBundleFile* LoadedBundle(const std::string& bundle) const;
    bool IsLoaded(const std::string& bundle) const { return loaded_.count(bundle) != 0; }
    // The packed scene document of a scene name in a loaded bundle, with its path; null when none.
    const Json* FindScene(const std::string& sceneName, std::string& path) const;

    // Cache cleaning: keeps what catalogs in use name (unless `everything`) and what is loaded.
    void CleanCache(bool everything);

    FailureHook failureHook;
    std::set<int> unloadingScenes;
    struct SceneLoad {
        std::weak_ptr<ContentOperation> operation;
        SceneReleaseMode releaseMode;
    };
    std::map<int, SceneLoad> sceneLoads;

private:
    struct Loaded {
        std::string hash;
        int references = 0;
        ContentBundleFile file;
    };

    void BuildLocations();
    void ReleaseBundle(const std::string& bundle);
    void AdvanceFetches();
    void CompleteFetch(BundleFetch& fetch);

    ContentOptions options_;
    BundleCache cache_{""};
    std::shared_ptr<AssetDatabase> database_;
    bool initialized_ = false;
    std::vector<ContentCatalog> catalogs_;
    std::map<std::string, std::shared_ptr<ResourceLocation>> bundleLocations_;
    // Locations of catalogs no longer in use; their dependency links are cut when the state ends.
    std::vector<std::shared_ptr<ResourceLocation>> retiredLocations_;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<BundleFetch>> fetches_;
    std::map<std::string, Loaded> loaded_;
    PlayerLoopSystemHandle fetchSystem_;
};

} // namespace Engine::Content
