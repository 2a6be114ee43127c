/*
 * Maps bundle versions to files, lists the stored ones and deletes those no longer wanted. It
 * holds no index: each call looks at the disk, so results follow changes made elsewhere.
 */
#include "engine/content/BundleCache.h"


#include <system_error>

namespace Engine::Content {

std::filesystem::path BundleCache::PathOf(const std::string& bundle, const std::string& hash) const {
    return folder_ / bundle / hash;
}

bool BundleCache::IsCached(const std::string& bundle, const std::string& hash) const {
    // The error code overload makes a missing or unreadable path count as not cached instead of
    // throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(PathOf(bundle, hash), error);
}

std::set<std::pair<std::string, std::string>> BundleCache::Stored() const {
    std::set<std::pair<std::string, std::string>> stored;
    std::error_code error;
    // If the cache folder does not exist yet, the iterator starts at its end and the result is
    // empty.
    for (const auto& bundle : std::filesystem::directory_iterator(folder_, error)) {
        if (!bundle.is_directory(error))
            continue;
        for (const auto& version : std::filesystem::directory_iterator(bundle.path(), error)) {
            const std::string name = version.path().filename().string();
            // Temporary download files are not versions.
            if (version.is_regular_file(error) && version.path().extension() != ".tmp")
                stored.emplace(bundle.path().filename().string(), name);
        }
    }
    return stored;
}

int BundleCache::RemoveAllBut(const std::set<std::pair<std::string, std::string>>& keep) const {
    int removed = 0;
    std::error_code error;
    // Stored() returns a finished set, so deleting files here does not disturb a directory walk.
    for (const auto& [bundle, hash] : Stored()) {
        if (keep.count({bundle, hash}) != 0)
            continue;
        if (std::filesystem::remove(PathOf(bundle, hash), error))
            ++removed;
        // A leftover temporary download keeps the folder non-empty, and so in place.
        if (std::filesystem::is_empty(folder_ / bundle, error))
            std::filesystem::remove(folder_ / bundle, error);
    }
    return removed;
}

} // namespace Engine::Content
