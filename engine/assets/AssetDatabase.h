#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class ScriptableObject;

// The assets folder: settings assets and object templates loaded by path or GUID (once, then shared),
// scene files found by name, and the Resources folder. Paths are relative to the root, with '/' and
// with their extension ("Settings/Gameplay.asset.json"); messages name files as root/path, the way the
// root was given ("assets/Scenes/Demo.scene.json").
//
// Made with std::make_shared (templates keep a weak reference to the database that loaded them).
// Loaded assets stay cached until UnloadUnusedAssets. Main thread only.
//
//   auto assets = std::make_shared<Engine::AssetDatabase>("assets");
//   auto settings = assets->Load<GameplaySettings>("Settings/Gameplay.asset.json");
class AssetDatabase : public std::enable_shared_from_this<AssetDatabase> {
public:
    explicit AssetDatabase(std::filesystem::path root);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // A settings asset ({"type": ...}) or an object template ({"objects": [...]}). Throws
    // FileNotFoundException for a missing file, JsonException for a malformed one or one of another type.
    std::shared_ptr<Object> Load(const std::string& path);
    template <class T>
    std::shared_ptr<T> Load(const std::string& path);
    // Finds the file whose "guid" member is `guid`. Throws FileNotFoundException when there is none.
    std::shared_ptr<Object> LoadByGuid(const std::string& guid);
    template <class T>
    std::shared_ptr<T> LoadByGuid(const std::string& guid);
    // Already loaded (or being loaded) asset at `path`; null otherwise.
    std::shared_ptr<Object> Cached(const std::string& path) const;

    // Where a loaded asset came from; "" for an asset this database did not load or save.
    std::string PathOf(const Object& asset) const;
    std::string GuidOf(const Object& asset) const;

    // Writes a settings asset to `path` (atomically) and remembers it as that asset's file.
    void Save(const std::shared_ptr<ScriptableObject>& asset, const std::string& path);
    // Drops cached assets that nothing else holds.
    void UnloadUnusedAssets();

    // Documents held in memory in place of files (the content system's loaded bundles): a mounted
    // document is read instead of the file at its path, and its "guid" is found by LoadByGuid. Unmount
    // forgets the document and the asset made from it.
    void Mount(const std::string& path, Json document);
    void Unmount(const std::string& path);
    // Paths that are neither mounted nor cached here load from `fallback` (sharing its assets) instead
    // of from this database's folder; so do GUIDs no mounted document has.
    void SetFallback(std::shared_ptr<AssetDatabase> fallback);

    // The scene file for a scene name: "<name>.scene.json" anywhere under Scenes/. Throws JsonException
    // when two files share the name.
    std::optional<std::string> FindScene(const std::string& sceneName) const;
    std::vector<std::string> SceneNames() const;
    // The file under Resources/ for a path without extension ("Settings/Gameplay" finds
    // "Resources/Settings/Gameplay.asset.json"); relative to the root. Throws JsonException when the
    // name is ambiguous.
    std::optional<std::string> FindResource(const std::string& resourcePath) const;

    // Reads and parses a file below the root; errors name the file (and, for syntax errors, line and
    // column).
    Json ReadJson(const std::string& path) const;
    void WriteJson(const std::string& path, const Json& document) const;
    // root/path as the root was given, for messages.
    std::string DisplayPath(const std::string& path) const;
    // The relative form of `path` ('/', no "." parts); throws ArgumentException for a path that leaves
    // the root or is absolute.
    static std::string Normalize(const std::string& path);

    // The database Resources::Load and the asset scene source use; the app sets it at boot.
    static void SetMain(std::shared_ptr<AssetDatabase> database);
    static const std::shared_ptr<AssetDatabase>& Main();

private:
    struct Entry {
        std::shared_ptr<Object> asset;
        std::string guid;
    };

    std::shared_ptr<Object> LoadNormalized(const std::string& path);
    void BuildGuidIndex();
    [[noreturn]] void FailWrongType(const std::string& path, const Object& asset,
                                    std::string_view wanted) const;
    static std::string DescribeAsset(const Object& asset);

    std::filesystem::path root_;
    std::map<std::string, Entry> cache_;
    std::map<std::string, std::string> guidIndex_; // guid -> path
    std::map<std::string, Json> mounted_;
    std::shared_ptr<AssetDatabase> fallback_;
};

template <class T>
std::shared_ptr<T> AssetDatabase::Load(const std::string& path) {
    std::shared_ptr<Object> asset = Load(path);
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) {
        if constexpr (HasTypeName<T>)
            FailWrongType(Normalize(path), *asset, FullTypeName<T>());
        else
            FailWrongType(Normalize(path), *asset, "the requested type");
    }
    return typed;
}

template <class T>
std::shared_ptr<T> AssetDatabase::LoadByGuid(const std::string& guid) {
    std::shared_ptr<Object> asset = LoadByGuid(guid);
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) {
        if constexpr (HasTypeName<T>)
            FailWrongType(PathOf(*asset), *asset, FullTypeName<T>());
        else
            FailWrongType(PathOf(*asset), *asset, "the requested type");
    }
    return typed;
}

} // namespace Engine
