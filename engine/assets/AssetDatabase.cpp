/*
 * Loads JSON assets below a root folder, caches them by normalised path and writes them back. A
 * load looks in the cache, the mounted documents, then the fallback database if one is set, or
 * else the disk. A document with "objects" becomes an object template, one with "type" a settings
 * asset whose fields are read and validated. GUID lookups end in the same cache or path-based
 * load, so both routes meet in one instance. Scenes and resources are found by scanning their
 * folders, which yields paths and loads nothing.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetSerializer.h"
#include "engine/assets/AssetWriter.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeInfo.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/ScriptableObject.h"

#include <algorithm>

namespace Engine {

namespace {

// The function-local static is built on first use, so SetMain and Main also work during static
// initialisation.
std::shared_ptr<AssetDatabase>& MainDatabase() {
    static std::shared_ptr<AssetDatabase> database;
    return database;
}

// "Gameplay.asset.json" -> "Gameplay".
std::string BaseName(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // Cuts at the first dot, not the last, so both suffixes go. Without a dot, find gives npos and
    // the whole name stays.
    return name.substr(0, name.find('.'));
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    // The size check must come first: for a text shorter than the suffix the subtraction would
    // wrap around.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

constexpr std::string_view SceneSuffix = ".scene.json";

} // namespace

AssetDatabase::AssetDatabase(std::filesystem::path root) : root_(std::move(root)) {}

AssetDatabase::~AssetDatabase() = default;

std::string AssetDatabase::Normalize(const std::string& path) {
    const std::filesystem::path given(path);
    // Joining an absolute path to root_ with "/" would discard root_, so such paths are refused.
    if (path.empty() || given.is_absolute() || given.has_root_name())
        throw ArgumentException("The asset path '" + path + "' must be relative to the assets folder.",
                                "path");
    // Works on the text alone, without the disk: "Config/../UI/./Main.json" becomes
    // "UI/Main.json", so different spellings share one cache key.
    const std::filesystem::path normal = given.lexically_normal();
    // After normalising, a ".." that climbs above the start stands first: "a/../../b" becomes
    // "../b" and is refused.
    if (normal.empty() || *normal.begin() == "..")
        throw ArgumentException("The asset path '" + path + "' leaves the assets folder.", "path");
    return normal.generic_string();
}

std::string AssetDatabase::DisplayPath(const std::string& path) const {
    return (root_ / path).generic_string();
}

Json AssetDatabase::ReadJson(const std::string& path) const {
    const std::string normal = Normalize(path);
    return JsonFile::Read(root_ / normal, DisplayPath(normal));
}

void AssetDatabase::WriteJson(const std::string& path, const Json& document) const {
    JsonFile::WriteAtomically(root_ / Normalize(path), document);
}

std::shared_ptr<Object> AssetDatabase::Load(const std::string& path) {
    return LoadNormalized(Normalize(path));
}

std::shared_ptr<Object> AssetDatabase::Cached(const std::string& path) const {
    // Looks in this cache only: nothing is loaded and the fallback is not asked.
    auto it = cache_.find(Normalize(path));
    return it == cache_.end() ? nullptr : it->second.asset;
}

std::shared_ptr<Object> AssetDatabase::LoadNormalized(const std::string& path) {
    // `path` must already have gone through Normalize, since the maps are keyed by that form.
    if (auto it = cache_.find(path); it != cache_.end())
        return it->second.asset;
    const std::string display = DisplayPath(path);
    Json document;
    // Copied, because the document may be moved from below while the mounted one must serve later
    // loads.
    if (auto mounted = mounted_.find(path); mounted != mounted_.end())
        document = mounted->second;
    else if (fallback_)
        return fallback_->LoadNormalized(path);
    else
        document = JsonFile::Read(root_ / path, display);
    AssetReader reader(display, this);
    std::string guid;
    if (document.is_object() && document.contains("guid")) {
        auto scope = reader.Enter("guid");
        guid = reader.ReadString(document["guid"]);
    }

    if (document.is_object() && document.contains("objects")) {
        // The template gets a weak pointer: the cache here owns the template, so a shared one kept
        // by it would form a cycle and neither would be freed.
        auto asset = std::make_shared<ObjectTemplate>(std::move(document), display, weak_from_this());
        asset->SetName(BaseName(path));
        cache_[path] = {asset, guid};
        return asset;
    }
    if (!document.is_object() || !document.contains("type"))
        reader.Fail(
            "expected a settings asset ({\"type\": ...}) or an object template ({\"objects\": [...]})");

    reader.SetLocalReferencesAllowed(false);
    std::shared_ptr<ScriptableObject> asset = AssetSerializer::CreateAsset(document, reader);
    asset->SetName(BaseName(path));
    // Cached before its fields are read, so assets that refer to each other load once and meet.
    cache_[path] = {asset, guid};
    // The order matters: fields, then references, then OnValidate, which must see the finished
    // asset, such as a controller with all its states and transitions.
    try {
        AssetSerializer::ReadAssetFields(*asset, document, reader);
        reader.ResolveReferences();
        try {
            asset->OnValidate();
        } catch (const JsonException&) {
            throw;
        } catch (const Exception& invalid) {
            // Other engine exceptions are rewrapped so that the error names the asset file; the
            // original goes along as the cause.
            throw JsonException(invalid.Message(), {}, display, std::current_exception());
        }
    } catch (...) {
        // Takes back the entry made above, so the next load starts afresh instead of returning a
        // half-read asset.
        cache_.erase(path);
        throw;
    }
    return asset;
}

std::shared_ptr<Object> AssetDatabase::LoadByGuid(const std::string& guid) {
    // Loaded assets come first, then mounted documents, so either wins over a disk file with the
    // same GUID. Assets without a GUID are cached with an empty one, hence an empty `guid` must
    // match nothing here.
    for (const auto& [path, entry] : cache_)
        if (!guid.empty() && entry.guid == guid)
            return entry.asset;
    for (const auto& [path, document] : mounted_)
        if (!guid.empty() && document.is_object() && document.contains("guid") && document["guid"] == guid)
            return LoadNormalized(path);
    if (fallback_)
        return fallback_->LoadByGuid(guid);
    auto it = guidIndex_.find(guid);
    // A miss scans the disk and looks once more, which also finds files added since the last scan.
    // A GUID that stays unknown costs a scan at each call.
    if (it == guidIndex_.end()) {
        BuildGuidIndex();
        it = guidIndex_.find(guid);
    }
    if (it == guidIndex_.end() || guid.empty())
        throw FileNotFoundException(
            "No asset under '" + root_.generic_string() + "' has the GUID '" + guid + "'.", guid);
    return LoadNormalized(it->second);
}

void AssetDatabase::Mount(const std::string& path, Json document) {
    const std::string normal = Normalize(path);
    // The cached asset was made from the earlier document; dropping it makes the next load use the
    // new one. Callers that hold the old asset keep it.
    cache_.erase(normal);
    mounted_[normal] = std::move(document);
}

void AssetDatabase::Unmount(const std::string& path) {
    const std::string normal = Normalize(path);
    // With the cached asset gone too, the next load goes to the fallback or the disk.
    cache_.erase(normal);
    mounted_.erase(normal);
}

void AssetDatabase::SetFallback(std::shared_ptr<AssetDatabase> fallback) {
    fallback_ = std::move(fallback);
}

void AssetDatabase::BuildGuidIndex() {
    guidIndex_.clear();
    std::error_code error;
    // A missing root folder is no error: the index just stays empty.
    if (!std::filesystem::is_directory(root_, error))
        return;
    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json")
            files.push_back(it->path().lexically_relative(root_).generic_string());
    }
    // Directory order is unspecified; sorting makes a duplicate GUID report the same two files in
    // the same order on each run.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        Json document;
        try {
            document = JsonFile::Read(root_ / file, DisplayPath(file));
        } catch (const std::exception& broken) {
            // A broken file costs only itself: it stays out of the index and fails again when loaded.
            Debug::LogWarning("Asset file " + DisplayPath(file) +
                              " is left out of the GUID index: " + DescribeException(broken));
            continue;
        }
        if (!document.is_object() || !document.contains("guid") || !document["guid"].is_string())
            continue;
        const std::string guid = document["guid"].get<std::string>();
        // emplace leaves an existing entry alone, so on a duplicate `it` names the file that
        // sorted first.
        auto [it, added] = guidIndex_.emplace(guid, file);
        if (!added)
            throw JsonException("the GUID '" + guid + "' is also the GUID of " + DisplayPath(it->second),
                                "/guid", DisplayPath(file));
    }
}

std::string AssetDatabase::PathOf(const Object& asset) const {
    // Compares by identity, not content; an asset that is not in this cache gives an empty string.
    for (const auto& [path, entry] : cache_)
        if (entry.asset.get() == &asset)
            return path;
    return {};
}

std::string AssetDatabase::GuidOf(const Object& asset) const {
    for (const auto& [path, entry] : cache_)
        if (entry.asset.get() == &asset)
            return entry.guid;
    return {};
}

void AssetDatabase::Save(const std::shared_ptr<ScriptableObject>& asset, const std::string& path) {
    if (!asset)
        throw ArgumentNullException("asset");
    const std::string normal = Normalize(path);
    // Looked up before the cache changes and written back below, so references by GUID still hold
    // after the save. An asset not in the cache is saved without one.
    std::string guid = GuidOf(*asset);
    AssetWriter writer(WriteMode::File, this);
    Json saved = AssetSerializer::WriteAsset(*asset, writer);
    Json document = Json::object();
    document["type"] = saved["type"];
    if (!guid.empty())
        document["guid"] = guid;
    document["fields"] = std::move(saved["fields"]);
    // Written before the cache is touched: if writing throws, the cache keeps its old entries.
    JsonFile::WriteAtomically(root_ / normal, document);
    // An asset keeps one path: saved from "A.json" to "B.json", it loses its "A.json" entry, so
    // PathOf gives the new place. erase returns the next iterator, which keeps the loop valid.
    for (auto it = cache_.begin(); it != cache_.end();)
        it = it->second.asset == asset && it->first != normal ? cache_.erase(it) : std::next(it);
    cache_[normal] = {asset, guid};
}

void AssetDatabase::UnloadUnusedAssets() {
    for (auto it = cache_.begin(); it != cache_.end();)
        it = it->second.asset.use_count() == 1 ? cache_.erase(it) : std::next(it);
}

std::vector<std::string> AssetDatabase::SceneNames() const {
    std::vector<std::string> names;
    std::error_code error;
    const auto folder = root_ / "Scenes";
    if (!std::filesystem::is_directory(folder, error))
        return names;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string file = it->path().filename().string();
        // Only the file name counts, not its subfolder: "Scenes/Caves/Deep.scene.json" gives
        // "Deep".
        if (it->is_regular_file(error) && EndsWith(file, SceneSuffix))
            names.push_back(file.substr(0, file.size() - SceneSuffix.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> AssetDatabase::FindScene(const std::string& sceneName) const {
    std::optional<std::string> found;
    std::error_code error;
    const auto folder = root_ / "Scenes";
    if (sceneName.empty() || !std::filesystem::is_directory(folder, error))
        return found;
    const std::string wanted = sceneName + std::string(SceneSuffix);
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().filename() != wanted)
            continue;
        const std::string relative = it->path().lexically_relative(root_).generic_string();
        // The walk goes on after the first match, since only a full walk shows that the name is
        // unique.
        if (found)
            throw JsonException("two scene files are named '" + sceneName + "': " + DisplayPath(*found) +
                                    " and " + DisplayPath(relative),
                                {}, DisplayPath(relative));
        found = relative;
    }
    return found;
}

std::optional<std::string> AssetDatabase::FindResource(const std::string& resourcePath) const {
    // Normalize runs before "Resources" is put in front, so ".." can't lead out of that folder.
    // The name is given without suffixes: "UI/Colours" finds "Resources/UI/Colours.asset.json".
    const std::filesystem::path relative = std::filesystem::path("Resources") / Normalize(resourcePath);
    const std::filesystem::path folder = root_ / relative.parent_path();
    const std::string wanted = relative.filename().string();
    std::optional<std::string> found;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return found;
    std::vector<std::string> matches;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".json" &&
            BaseName(entry.path()) == wanted)
            matches.push_back((relative.parent_path() / entry.path().filename()).generic_string());
    std::sort(matches.begin(), matches.end());
    // "Colours.json" and "Colours.asset.json" share the base name "Colours", so one folder can
    // hold two matches.
    if (matches.size() > 1)
        throw JsonException("the resource '" + resourcePath + "' is ambiguous: " + DisplayPath(matches[0]) +
                                " and " + DisplayPath(matches[1]),
                            {}, DisplayPath(matches[1]));
    if (!matches.empty())
        found = matches.front();
    return found;
}

void AssetDatabase::FailWrongType(const std::string& path, const Object& asset,
                                  std::string_view wanted) const {
    throw JsonException("the asset is " + DescribeAsset(asset) + ", not a " + std::string(wanted), {},
                        DisplayPath(path));
}

std::string AssetDatabase::DescribeAsset(const Object& asset) {
    // Each result brings its own article, because FailWrongType puts it straight after "the asset
    // is".
    if (dynamic_cast<const ObjectTemplate*>(&asset) != nullptr)
        return "an object template";
    const TypeInfo* type = TypeRegistry::FindFor(asset);
    return type != nullptr ? "a " + type->FullName() : "an asset of an unregistered type";
}

void AssetDatabase::SetMain(std::shared_ptr<AssetDatabase> database) {
    MainDatabase() = std::move(database);
}

const std::shared_ptr<AssetDatabase>& AssetDatabase::Main() {
    // This refers to the shared slot itself, so a later SetMain changes what a caller's reference
    // shows; copy the pointer to hold on to a database.
    return MainDatabase();
}

} // namespace Engine
