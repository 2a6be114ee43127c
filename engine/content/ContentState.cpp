/*
 * Keeps the content system's shared state and moves bundles from the remote folder to the cache
 * and into memory. Catalogs are read first, and BuildLocations turns their bundles into linked
 * locations. Fetch then starts a transfer for a location, and the player loop calls
 * AdvanceFetches, which checks each finished file and puts it in the cache. AcquireBundles parses
 * cached files, mounts their documents in the database and ties a reference to the operation; the
 * last release unmounts them again. Catalog queries rely on EnsureInitialized having run before
 * them.
 */
#include "engine/content/ContentState.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonFile.h"
#include "engine/content/ContentCounters.h"
#include "engine/content/ContentHandle.h"
#include "engine/content/ContentHash.h"
#include "engine/content/ContentOperationException.h"
#include "engine/content/ContentProviderException.h"
#include "engine/content/ContentRemoteProviderException.h"
#include "engine/content/ContentSceneSource.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/web/WebTransfers.h"

#include <system_error>

namespace Engine::Content {

namespace {

std::shared_ptr<ContentState>& Slot() {
    static std::shared_ptr<ContentState> state;
    return state;
}

constexpr const char* BundleType = "Engine.Content.Bundle";

ContentCatalog ReadCatalog(const std::filesystem::path& file) {
    const std::string display = file.generic_string();
    return ContentCatalog::Parse(JsonFile::Read(file, display), display);
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "Scenes/MainMenu.scene.json" -> "MainMenu".
std::string SceneNameOf(const std::string& path) {
    const std::string file = std::filesystem::path(path).filename().string();
    return file.substr(0, file.find('.'));
}

} // namespace

// The reference is good only until shutdown empties the slot, so code that may run later should
// hold CurrentShared or a weak pointer.
ContentState& ContentState::Current() {
    return *CurrentShared();
}

// Creates the state on first use and hooks it into the engine. The slot is still empty while the
// constructor runs, so nothing in the constructor may call Current, which would start a second
// construction.
std::shared_ptr<ContentState> ContentState::CurrentShared() {
    std::shared_ptr<ContentState>& state = Slot();
    if (!state) {
        if (EngineRuntime::Current() == nullptr)
            throw InvalidOperationException("The content system needs a running engine.");
        // Counts start from zero with each new state, so anything that counts must have made the
        // state first.
        ContentCounters::Reset();
        state = std::make_shared<ContentState>();
        // The scene manager receives this finder. A weak pointer keeps the finder from prolonging
        // the state's life; once the state is gone, the finder just reports no scene.
        std::weak_ptr<ContentState> weak = state;
        SceneManager::AddSceneSource(std::make_shared<ContentSceneSource>(
            [weak](const std::string& name, std::string& path) -> const Json* {
                auto alive = weak.lock();
                return alive ? alive->FindScene(name, path) : nullptr;
            },
            state->Database()));
        EngineRuntime::AtShutdown([] { Slot().reset(); });
    }
    return state;
}

bool ContentState::Exists() {
    return Slot() != nullptr;
}

ContentState::ContentState() : database_(std::make_shared<AssetDatabase>("content")) {
    failureHook = [](const ContentHandle&, std::exception_ptr error) { Debug::LogException(error); };
    // With no main asset database open, the options stay at their defaults until someone calls
    // Configure.
    if (const auto& main = AssetDatabase::Main())
        Configure(ContentOptions::Defaults(main->Root()));
    // The callback captures a bare this, so the registration must not outlive the state.
    fetchSystem_ = PlayerLoop::AddSystem(PlayerLoopTiming::EarlyUpdate, 1, [this] { AdvanceFetches(); });
}

// Locations hold each other by shared pointer. If bundle A depends on B and B on A, neither would
// ever be freed, so the links are cut here, for retired locations as well.
ContentState::~ContentState() {
    for (auto& [name, location] : bundleLocations_)
        location->SetDependencies({});
    for (auto& location : retiredLocations_)
        location->SetDependencies({});
}

// Only marks the state as uninitialized: catalogs and locations already in use stay until the next
// EnsureInitialized replaces them. Loaded bundles and running fetches are left alone.
void ContentState::Configure(ContentOptions options) {
    options_ = std::move(options);
    cache_ = BundleCache(options_.cacheFolder);
    database_->SetFallback(AssetDatabase::Main());
    initialized_ = false;
}

void ContentState::EnsureInitialized() {
    if (initialized_)
        return;
    if (options_.builtInCatalog.empty())
        throw ContentOperationException("The content system has no catalog: no assets folder is open.");
    ContentCatalog catalog;
    try {
        catalog = ReadCatalog(options_.builtInCatalog);
    } catch (const Exception& error) {
        throw ContentOperationException("The content catalog could not be read: " + error.Message(),
                                        std::current_exception());
    }
    // An update is stored under the catalog's id, the same file name UpdateCatalogsWork writes, so
    // the built-in catalog has to be read first to learn that id.
    const std::filesystem::path stored = options_.catalogFolder / (catalog.catalogId + ".json");
    std::error_code missing;
    // The error_code overload does not throw, so a path that can't be examined counts as having no
    // update.
    if (std::filesystem::is_regular_file(stored, missing)) {
        try {
            ContentCatalog updated = ReadCatalog(stored);
            // A stored catalog with another id is ignored and the built-in one stays in use.
            if (updated.catalogId == catalog.catalogId)
                catalog = std::move(updated);
        } catch (const Exception& error) {
            Debug::LogWarning("The updated content catalog is damaged; the built-in one is used. " + error.Message());
        }
    }
    // State changes only after reading has worked. If a read throws above, initialized_ is still
    // false and the next call tries again.
    catalogs_ = {std::move(catalog)};
    BuildLocations();
    initialized_ = true;
}

// Invalidates the CatalogEntry pointers FindEntries gave out for this catalog. An index out of
// range throws std::out_of_range.
void ContentState::ReplaceCatalog(std::size_t index, ContentCatalog catalog) {
    catalogs_.at(index) = std::move(catalog);
    BuildLocations();
}

// Rebuilds the locations from the catalogs in use. The old ones are retired with their links
// intact, because operations and callers may still hold them and walk their dependencies.
void ContentState::BuildLocations() {
    for (auto& [name, location] : bundleLocations_)
        retiredLocations_.push_back(location);
    bundleLocations_.clear();
    // The first pass makes every location without links, since a bundle may depend on one listed
    // later or on one that depends back on it. When two bundles share a name, the later one wins.
    for (const ContentCatalog& catalog : catalogs_)
        for (const CatalogBundle& bundle : catalog.bundles)
            bundleLocations_[bundle.name] = std::make_shared<ResourceLocation>(
                options_.remoteBaseUrl + "/" + bundle.file, bundle.name, BundleType,
                std::vector<std::shared_ptr<const ResourceLocation>>{},
                std::make_shared<BundleSizeData>(bundle.name, bundle.hash, bundle.size, options_.cacheFolder));
    // The second pass can now link by name; a dependency that no catalog lists makes at() throw
    // std::out_of_range.
    for (const ContentCatalog& catalog : catalogs_)
        for (const CatalogBundle& bundle : catalog.bundles) {
            std::vector<std::shared_ptr<const ResourceLocation>> dependencies;
            for (const std::string& name : bundle.dependencies)
                dependencies.push_back(bundleLocations_.at(name));
            bundleLocations_.at(bundle.name)->SetDependencies(std::move(dependencies));
        }
}

// The pointers lead into catalogs_, so copy an entry before any wait during which a catalog could
// be replaced.
std::vector<const CatalogEntry*> ContentState::FindEntries(const std::string& key, const std::string& type) const {
    std::vector<const CatalogEntry*> found;
    for (const ContentCatalog& catalog : catalogs_)
        for (const CatalogEntry& entry : catalog.entries)
            if ((entry.key == key || (!entry.guid.empty() && entry.guid == key)) &&
                (type.empty() || entry.type == type))
                found.push_back(&entry);
    return found;
}

std::shared_ptr<const ResourceLocation> ContentState::BundleLocation(const std::string& bundle) const {
    return bundleLocations_.at(bundle);
}

// Makes a new object on each call, so two locations of one asset must be compared by their fields,
// not by pointer.
std::shared_ptr<const ResourceLocation> ContentState::AssetLocation(const CatalogEntry& entry) const {
    return std::make_shared<ResourceLocation>(entry.path, entry.key, entry.type,
                                              std::vector<std::shared_ptr<const ResourceLocation>>{
                                                  BundleLocation(entry.bundle)});
}

// Walks with an explicit stack and pushes dependencies in reverse, so the first one listed is
// visited first. With a needing b and c, and b needing c, the result is a, b, c; the second c is
// dropped by the seen set.
std::vector<std::shared_ptr<const ResourceLocation>> ContentState::BundleClosure(const std::string& bundle) const {
    std::vector<std::shared_ptr<const ResourceLocation>> closure;
    std::set<const ResourceLocation*> seen;
    std::vector<std::shared_ptr<const ResourceLocation>> pending{BundleLocation(bundle)};
    while (!pending.empty()) {
        std::shared_ptr<const ResourceLocation> next = pending.back();
        pending.pop_back();
        if (!seen.insert(next.get()).second)
            continue;
        closure.push_back(next);
        const auto& dependencies = next->Dependencies();
        for (auto it = dependencies.rbegin(); it != dependencies.rend(); ++it)
            pending.push_back(*it);
    }
    return closure;
}

// The location must be a bundle location, since its Data is dereferenced unchecked.
std::shared_ptr<BundleFetch> ContentState::Fetch(const std::shared_ptr<const ResourceLocation>& bundleLocation) {
    const BundleSizeData& data = *bundleLocation->Data();
    // The hash is part of the key, so a new version of a bundle gets its own fetch while the old
    // version's is still running.
    const auto key = std::make_pair(data.BundleName(), data.Hash());
    if (auto running = fetches_.find(key); running != fetches_.end())
        return running->second;
    auto fetch = std::make_shared<BundleFetch>(bundleLocation, data.BundleName(), data.Hash(), data.Size());
    const std::filesystem::path target = cache_.PathOf(data.BundleName(), data.Hash());
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    // The transfer writes to a temporary path, so an incomplete file does not appear under the
    // name the cache looks up.
    fetch->SetTransfer(Web::WebTransfers::Start({bundleLocation->InternalId(), AtomicFile::TemporaryPath(target), {}}));
    ContentCounters::Mutable().transfersStarted++;
    fetches_[key] = fetch;
    return fetch;
}

void ContentState::AdvanceFetches() {
    for (auto it = fetches_.begin(); it != fetches_.end();) {
        std::shared_ptr<BundleFetch> fetch = it->second;
        if (!fetch->Transfer()->IsDone()) {
            ++it;
            continue;
        }
        // Erasing first means a Fetch made while this one completes starts a new transfer instead
        // of joining a finished one. The local shared pointer keeps the fetch alive, and later
        // insertions into the map leave the iterator valid.
        it = fetches_.erase(it);
        CompleteFetch(*fetch);
    }
}

// Checks the transfer, then the size, then the hash, and only then renames the file to its cache
// path. The fetch is finished with either no error or a ContentRemoteProviderException.
void ContentState::CompleteFetch(BundleFetch& fetch) {
    const Web::WebTransfer& transfer = *fetch.Transfer();
    const std::filesystem::path temporary = transfer.Request().bodyFile;
    const std::string& url = transfer.Request().url;
    std::error_code error;
    try {
        if (!transfer.Succeeded())
            throw ContentRemoteProviderException("Fetching the bundle " + fetch.Bundle() + " failed: " +
                                                     transfer.Describe(),
                                                 fetch.Location());
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(temporary));
        // The size comparison comes first because it spares reading the whole file for the hash
        // when the length is already wrong.
        if (size != fetch.Size())
            throw ContentRemoteProviderException("The bundle " + fetch.Bundle() + " from " + url + " has " +
                                                     std::to_string(size) + " bytes; the catalog says " +
                                                     std::to_string(fetch.Size()) + ".",
                                                 fetch.Location());
        const std::string hash = ContentHash::Md5HexOfFile(temporary);
        if (hash != fetch.Hash())
            throw ContentRemoteProviderException("The bundle " + fetch.Bundle() + " from " + url + " has the hash " +
                                                     hash + "; the catalog says " + fetch.Hash() + ".",
                                                 fetch.Location());
        std::filesystem::rename(temporary, cache_.PathOf(fetch.Bundle(), fetch.Hash()));
        fetch.Finish(nullptr);
    } catch (const std::exception& failure) {
        std::filesystem::remove(temporary, error);
        std::exception_ptr cause = std::current_exception();
        // File system errors, such as a failed rename, are wrapped so that waiters see one
        // exception type, with the original kept as its inner error.
        if (dynamic_cast<const ContentRemoteProviderException*>(&failure) == nullptr)
            cause = std::make_exception_ptr(ContentRemoteProviderException(
                "Storing the bundle " + fetch.Bundle() + " failed: " + failure.what(), fetch.Location(), cause));
        fetch.Finish(cause);
    }
}

// Takes one reference per bundle for the operation. If a later bundle is damaged, those taken
// before it remain held by the operation until it lets them go. The files must already be in the
// cache.
void ContentState::AcquireBundles(ContentOperation& operation,
                                  const std::vector<std::shared_ptr<const ResourceLocation>>& bundles) {
    std::weak_ptr<ContentState> weak = weak_from_this();
    for (const auto& location : bundles) {
        const BundleSizeData& data = *location->Data();
        // Loaded bundles are found by name alone, so one that is in use is shared even if the
        // location names a newer hash.
        auto it = loaded_.find(data.BundleName());
        if (it == loaded_.end()) {
            Loaded loaded;
            loaded.hash = data.Hash();
            try {
                const std::filesystem::path file = cache_.PathOf(data.BundleName(), data.Hash());
                loaded.file = ContentBundleFile::Parse(AtomicFile::ReadAll(file), file.generic_string());
                if (loaded.file.bundle != data.BundleName())
                    throw JsonException("the file holds the bundle \"" + loaded.file.bundle + "\"", "/bundle",
                                        file.generic_string());
            } catch (const Exception& damaged) {
                throw ContentProviderException("The bundle " + data.BundleName() + " is damaged: " + damaged.Message(),
                                               location, std::current_exception());
            }
            for (const auto& [path, document] : loaded.file.files)
                database_->Mount(path, document);
            it = loaded_.emplace(data.BundleName(), std::move(loaded)).first;
        }
        // The reference is counted and its release registered together, so each increment has
        // exactly one matching ReleaseBundle. The weak pointer makes a release after shutdown do
        // nothing.
        it->second.references++;
        const std::string name = data.BundleName();
        operation.Hold([weak, name] {
            if (auto state = weak.lock())
                state->ReleaseBundle(name);
        });
    }
}

// Going from 2 references to 1 changes nothing; going from 1 to 0 unloads. A name that is not
// loaded is ignored.
void ContentState::ReleaseBundle(const std::string& bundle) {
    auto it = loaded_.find(bundle);
    if (it == loaded_.end() || --it->second.references > 0)
        return;
    // Unmounting reads the paths from the entry, so it has to come before the erase.
    for (const auto& [path, document] : it->second.file.files)
        database_->Unmount(path);
    loaded_.erase(it);
}

const ContentBundleFile* ContentState::LoadedBundle(const std::string& bundle) const {
    auto it = loaded_.find(bundle);
    return it == loaded_.end() ? nullptr : &it->second.file;
}

// Bundles are searched in name order and the first match wins. The path is written only on
// success, and the returned pointer lasts only while its bundle stays loaded.
const Json* ContentState::FindScene(const std::string& sceneName, std::string& path) const {
    for (const auto& [name, loaded] : loaded_)
        for (const auto& [filePath, document] : loaded.file.files)
            if (EndsWith(filePath, ".scene.json") && SceneNameOf(filePath) == sceneName) {
                path = filePath;
                return &document;
            }
    return nullptr;
}

void ContentState::CleanCache(bool everything) {
    std::set<std::pair<std::string, std::string>> keep;
    if (!everything)
        for (const ContentCatalog& catalog : catalogs_)
            for (const CatalogBundle& bundle : catalog.bundles)
                keep.emplace(bundle.name, bundle.hash);
    // Loaded bundles are kept even when everything is to go, under the hash they were loaded with,
    // which may differ from the one in the catalog.
    for (const auto& [name, loaded] : loaded_)
        keep.emplace(name, loaded.hash);
    cache_.RemoveAllBut(keep);
}

} // namespace Engine::Content
