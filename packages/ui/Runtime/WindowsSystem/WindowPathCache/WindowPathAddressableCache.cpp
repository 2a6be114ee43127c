/*
 * Finds a template's content key by scanning the reference list in order, without an index.
 */
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathAddressableCache.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"

#include <algorithm>

namespace Kelmora::UI::WindowsSystem::WindowPathCache {

void WindowPathAddressableCache::Describe(Engine::TypeDescription<WindowPathAddressableCache>& type) {
    // Base adds the parent class to the description, next to this class's own list.
    type.Base<WindowPathCacheBase>().Field("cache", &WindowPathAddressableCache::cache);
}

std::string WindowPathAddressableCache::GetPath(const std::string& key) const {
    // The match is exact, so a name differing only in case is not found.
    auto found = std::find_if(cache.begin(), cache.end(),
                              [&key](const WindowReference& reference) { return reference.SubObjectName() == key; });
    if (found == cache.end())
        throw Engine::ArgumentOutOfRangeException();
    return found->AssetGUID();
}

} // namespace Kelmora::UI::WindowsSystem::WindowPathCache
