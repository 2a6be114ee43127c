/*
 * Derives the default content locations from the assets folder and the persistent data path, and
 * turns a folder into a file URL.
 */
#include "engine/content/ContentOptions.h"

#include "engine/core/Application.h"

namespace Engine::Content {

ContentOptions ContentOptions::Defaults(const std::filesystem::path& assetsRoot) {
    ContentOptions options;
    options.builtInCatalog = assetsRoot / "Content" / "catalog.json";
    options.remoteBaseUrl = FileUrl(assetsRoot / "Content" / "Remote");
    options.cacheFolder = Application::persistentDataPath() / "ContentCache";
    options.catalogFolder = Application::persistentDataPath() / "ContentCatalogs";
    return options;
}

std::string ContentOptions::FileUrl(const std::filesystem::path& folder) {
    std::string path = std::filesystem::absolute(folder).lexically_normal().generic_string();
    // Normalising keeps a trailing slash, which would double up when a file name is appended; a
    // lone "/" stays.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    std::string url = "file://";
    for (char c : path) {
        switch (c) {
        case '%': url += "%25"; break;
        case ' ': url += "%20"; break;
        case '#': url += "%23"; break;
        case '?': url += "%3F"; break;
        default: url += c;
        }
    }
    return url;
}

} // namespace Engine::Content
