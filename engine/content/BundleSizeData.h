#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine::Content {

// The size data of a bundle location: the bundle's name, hash and size in the catalog, and the cache
// folder it would be stored in.
class BundleSizeData {
public:
    BundleSizeData(std::string bundleName, std::string hash, std::int64_t size,
                   std::filesystem::path cacheFolder);

    const std::string& BundleName() const { return bundleName_; }
    const std::string& Hash() const { return hash_; }
    std::int64_t Size() const { return size_; }

    // The bytes a download of the bundle would fetch: 0 when the bundle is already on the device.
    std::int64_t ComputeSize() const;

private:
    std::string bundleName_;
    std::string hash_;
    std::int64_t size_;
    std::filesystem::path cacheFolder_;
};

} // namespace Engine::Content
