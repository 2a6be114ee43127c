#pragma once

// The window path asset over template paths: the first entry whose "type" is the key gives its
// "prefabPath". A key without an entry, or an entry whose path is empty or white space, fails with
// ArgumentOutOfRangeException. In asset files:
//   {"type": "Kelmora.UI.WindowsSystem.WindowPathCache.WindowPathResourceCache",
//    "fields": {"cache": [{"type": "EndRoundWindow", "prefabPath": "UI/Windows/EndRoundWindow.prefab.json"}]}}

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/PathCacheEntry.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathCacheBase.h"

#include <vector>

namespace Kelmora::UI::WindowsSystem::WindowPathCache {

class WindowPathResourceCache final : public WindowPathCacheBase {
public:
    WindowPathResourceCache() = default;
    explicit WindowPathResourceCache(std::vector<PathCacheEntry> entries) : cache(std::move(entries)) {}

    static void Describe(Engine::TypeDescription<WindowPathResourceCache>& type);

    std::string GetPath(const std::string& key) const override;
    const std::vector<PathCacheEntry>& Cache() const { return cache; }

private:
    std::vector<PathCacheEntry> cache;
};

} // namespace Kelmora::UI::WindowsSystem::WindowPathCache

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowPathCache::WindowPathResourceCache,
                 "Kelmora.UI.WindowsSystem.WindowPathCache.WindowPathResourceCache")
