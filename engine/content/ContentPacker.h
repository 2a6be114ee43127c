#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Engine::Content {

// Writes bundles and catalogs from a pack manifest (the content-pack tool and the test that keeps the
// committed files current share this code). The manifest, <assets>/Content/content-manifest.json:
//
//   {"catalogId": "ArenaContent",
//    "bundles": [{"name": "ui", "dependencies": ["shared"],
//                 "assets": [{"key": "Windows/Pause", "path": "UI/Pause.prefab.json"}]}]}
//
// Each asset is a JSON asset file of the assets folder; its type is the settings asset's "type",
// "Engine.ObjectTemplate" for an object template and "Engine.Scene" for a scene file, its GUID the
// file's "guid" (or ""). The output, by path relative to the assets folder:
//   Content/Remote/<name>.bundle   one per bundle
//   Content/Remote/catalog.json    the catalog
//   Content/Remote/catalog.hash    the catalog's hash
//   Content/catalog.json           the same catalog, shipped with the build
class ContentPacker {
public:
    static constexpr const char* ManifestPath = "Content/content-manifest.json";

    // The files a pack makes, by relative path. Throws JsonException or FileNotFoundException naming
    // the manifest or the asset at fault.
    static std::map<std::string, std::string> Pack(const std::filesystem::path& assetsRoot);
    // Writes them (each atomically).
    static void Write(const std::filesystem::path& assetsRoot, const std::map<std::string, std::string>& files);
    // The paths whose committed content differs from `files` (missing ones included).
    static std::vector<std::string> Stale(const std::filesystem::path& assetsRoot,
                                          const std::map<std::string, std::string>& files);
};

} // namespace Engine::Content
