/*
 * Describes the serialized fields of the path entries and of the asset, and looks paths up by a
 * linear search over the entries in their stored order.
 */
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathResourceCache.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

#include <algorithm>
#include <cctype>

namespace Kelmora::UI::WindowsSystem::WindowPathCache {

void PathCacheEntry::Describe(Engine::TypeDescription<PathCacheEntry>& type) {
    type.Field("type", &PathCacheEntry::type).Field("prefabPath", &PathCacheEntry::prefabPath);
}

void WindowPathCacheBase::Describe(Engine::TypeDescription<WindowPathCacheBase>& type) {
    type.Field("shouldAutoUpdate", &WindowPathCacheBase::shouldAutoUpdate);
}

void WindowPathResourceCache::Describe(Engine::TypeDescription<WindowPathResourceCache>& type) {
    type.Base<WindowPathCacheBase>().Field("cache", &WindowPathResourceCache::cache);
}

std::string WindowPathResourceCache::GetPath(const std::string& key) const {
    // With two entries for one key the earlier one wins, even when its path is blank and the later
    // one's is not.
    auto found = std::find_if(cache.begin(), cache.end(), [&key](const PathCacheEntry& entry) { return entry.type == key; });
    // The end check must come first, since found may not be dereferenced without a match. An empty
    // path counts as blank because all_of is true on an empty range.
    const bool blank = found == cache.end() ||
                       std::all_of(found->prefabPath.begin(), found->prefabPath.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank)
        throw Engine::ArgumentOutOfRangeException();
    return found->prefabPath;
}

} // namespace Kelmora::UI::WindowsSystem::WindowPathCache
