/*
 * Answers how many bytes a bundle still costs to download, by asking the cache for its exact
 * version.
 */
#include "engine/content/BundleSizeData.h"

#include "engine/content/BundleCache.h"

namespace Engine::Content {

BundleSizeData::BundleSizeData(std::string bundleName, std::string hash, std::int64_t size,
                               std::filesystem::path cacheFolder)
    : bundleName_(std::move(bundleName)), hash_(std::move(hash)), size_(size),
      cacheFolder_(std::move(cacheFolder)) {}

std::int64_t BundleSizeData::ComputeSize() const {
    // All or nothing: a partial download does not lower the figure, and the disk is checked on
    // each call.
    return BundleCache(cacheFolder_).IsCached(bundleName_, hash_) ? 0 : size_;
}

} // namespace Engine::Content
