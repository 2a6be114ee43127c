#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace Engine::Content {

// The bundles on the device: <cache folder>/<bundle>/<hash>, one file per bundle version. A bundle is
// "on the device" exactly when that file exists.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path PathOf(const std::string& bundle, const std::string& hash) const;
    bool IsCached(const std::string& bundle, const std::string& hash) const;

    // Every (bundle, hash) stored.
    std::set<std::pair<std::string, std::string>> Stored() const;
    // Removes every stored version not in `keep`; empty bundle folders go too. Returns how many went.
    int RemoveAllBut(const std::set<std::pair<std::string, std::string>>& keep) const;

private:
    std::filesystem::path folder_;
};

} // namespace Engine::Content
