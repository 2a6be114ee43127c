#pragma once

#include <filesystem>
#include <string>

namespace Engine::Content {

// Where the content system finds its content.
struct ContentOptions {
    // The catalog shipped with the build.
    std::filesystem::path builtInCatalog;
    // Base URL of the remote folder (catalog.json, catalog.hash, *.bundle), without a trailing '/'.
    std::string remoteBaseUrl;
    // <persistentDataPath>/ContentCache: bundles by <bundle>/<hash>.
    std::filesystem::path cacheFolder;
    // <persistentDataPath>/ContentCatalogs: catalogs fetched by an update, by "<catalogId>.json".
    std::filesystem::path catalogFolder;

    // The defaults for an assets folder: <assets>/Content/catalog.json, the file:// URL of
    // <assets>/Content/Remote, and the folders under the application's persistent data path.
    static ContentOptions Defaults(const std::filesystem::path& assetsRoot);
    // "file:///abs/path" for a folder (made absolute, with '%', ' ', '#' and '?' escaped).
    static std::string FileUrl(const std::filesystem::path& folder);
};

} // namespace Engine::Content
