/*
 * Binds the two strings of a path entry to their asset field names, which asset files must spell
 * exactly so.
 */
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/PathCacheEntry.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::UI::WindowsSystem::WindowPathCache {

void PathCacheEntry::Describe(Engine::TypeDescription<PathCacheEntry>& type) {
    type.Field("type", &PathCacheEntry::type).Field("prefabPath", &PathCacheEntry::prefabPath);
}

} // namespace Kelmora::UI::WindowsSystem::WindowPathCache
