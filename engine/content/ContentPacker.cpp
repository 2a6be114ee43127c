/*
 * Turns the pack manifest into bundle files and a catalog, all held in memory as a map from
 * relative path to bytes. Pack runs PackBundle for each manifest bundle, which appends entries and
 * a bundle record to the shared catalog, then checks the catalog, hashes it and adds its files.
 * Nothing touches the disk until Write, so Stale can compare the same map with the existing files
 * instead.
 */
#include "engine/content/ContentPacker.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonFile.h"
#include "engine/content/ContentBundleFile.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentHash.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"

#include <system_error>

namespace Engine::Content {

namespace {

// The tests run in order of precedence: the file suffix decides for a scene whatever the document
// holds, and a document with both "objects" and "type" counts as a template. The 11 is the length
// of ".scene.json".
std::string TypeOf(const std::string& path, const Json& document, const std::string& display) {
    if (path.size() > 11 && path.compare(path.size() - 11, 11, ".scene.json") == 0)
        return "Engine.Scene";
    if (document.is_object() && document.contains("objects"))
        return "Engine.ObjectTemplate";
    if (document.is_object() && document.contains("type") && document["type"].is_string())
        return document["type"].get<std::string>();
    throw JsonException("expected a settings asset, an object template or a scene", "", display);
}

// A missing member and one of another type give the same error, placed by `at`, the JSON path
// within `file`.
std::string TextMember(const Json& object, const char* name, const std::string& at, const std::string& file) {
    if (!object.is_object() || !object.contains(name) || !object[name].is_string())
        throw JsonException(std::string("expected a string member \"") + name + "\"", at, file);
    return object[name].get<std::string>();
}

// One bundle of the manifest: packs its assets into `catalog` and returns the bundle file's bytes.
std::string PackBundle(const std::filesystem::path& root, const Json& bundleJson, const std::string& at,
                       const std::string& manifest, ContentCatalog& catalog) {
    AssetDatabase database(root);
    CatalogBundle bundle;
    bundle.name = TextMember(bundleJson, "name", at, manifest);
    bundle.file = bundle.name + ".bundle";
    if (bundleJson.contains("dependencies"))
        for (const Json& dependency : bundleJson["dependencies"])
            bundle.dependencies.push_back(dependency.get<std::string>());
    ContentBundleFile file{bundle.name, {}};
    const Json& assets = bundleJson.contains("assets") ? bundleJson["assets"] : Json::array();
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const std::string assetAt = at + "/assets/" + std::to_string(i);
        // The normalised path goes into both the catalog entry and the bundle file, so the two
        // match even if the manifest spells it differently.
        const std::string path = AssetDatabase::Normalize(TextMember(assets[i], "path", assetAt, manifest));
        const Json document = database.ReadJson(path);
        CatalogEntry entry;
        entry.key = TextMember(assets[i], "key", assetAt, manifest);
        entry.guid = document.is_object() && document.contains("guid") && document["guid"].is_string()
                         ? document["guid"].get<std::string>()
                         : std::string();
        entry.type = TypeOf(path, document, database.DisplayPath(path));
        entry.path = path;
        entry.bundle = bundle.name;
        catalog.entries.push_back(entry);
        file.files.emplace_back(path, document);
    }
    // Size and hash are taken from the exact bytes to be written, final newline included, so they
    // come after the last asset is added. Changing the formatting here changes every bundle's
    // hash.
    std::string bytes = file.ToJson().dump() + "\n";
    bundle.size = static_cast<std::int64_t>(bytes.size());
    bundle.hash = ContentHash::Md5Hex(bytes);
    catalog.bundles.push_back(bundle);
    return bytes;
}

} // namespace

std::map<std::string, std::string> ContentPacker::Pack(const std::filesystem::path& assetsRoot) {
    const std::string manifestDisplay = (assetsRoot / ManifestPath).generic_string();
    const Json manifest = JsonFile::Read(assetsRoot / ManifestPath, manifestDisplay);
    ContentCatalog catalog;
    catalog.catalogId = TextMember(manifest, "catalogId", "", manifestDisplay);
    std::map<std::string, std::string> files;
    // A manifest without "bundles" gives an empty array, and so a catalog with no bundles or
    // entries.
    const Json& bundles = manifest.contains("bundles") ? manifest["bundles"] : Json::array();
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        std::string bytes = PackBundle(assetsRoot, bundles[i], "/bundles/" + std::to_string(i), manifestDisplay,
                                       catalog);
        // PackBundle appends its bundle record last, so back() is the bundle just packed.
        files["Content/Remote/" + catalog.bundles.back().file] = std::move(bytes);
    }
    // Checks names and dependencies the way a reader of the catalog will.
    ContentCatalog::Parse(catalog.ToJson(), manifestDisplay);
    // The hash covers the finished bundles and entries, so it is set after the loop and before the
    // text is made.
    catalog.hash = catalog.ComputeHash();
    const std::string text = catalog.ToJson().dump(2) + "\n";
    files["Content/Remote/catalog.json"] = text;
    // The bare hash, without the newline that the catalog text ends with.
    files["Content/Remote/catalog.hash"] = catalog.hash;
    files["Content/catalog.json"] = text;
    return files;
}

// Files go out one by one in path order; each write is atomic, the set as a whole is not.
void ContentPacker::Write(const std::filesystem::path& assetsRoot, const std::map<std::string, std::string>& files) {
    for (const auto& [path, bytes] : files)
        AtomicFile::Write(assetsRoot / path, bytes);
}

std::vector<std::string> ContentPacker::Stale(const std::filesystem::path& assetsRoot,
                                              const std::map<std::string, std::string>& files) {
    std::vector<std::string> stale;
    for (const auto& [path, bytes] : files) {
        std::error_code error;
        // The error_code overload reports a missing file as false instead of throwing, and the
        // short circuit then skips the read. Files on disk that are not in `files` go unnoticed.
        if (!std::filesystem::is_regular_file(assetsRoot / path, error) ||
            AtomicFile::ReadAll(assetsRoot / path) != bytes)
            stale.push_back(path);
    }
    return stale;
}

} // namespace Engine::Content
