#pragma once

// The window path asset over content references to window templates: the first reference whose
// sub-object name is the key gives its asset GUID, the content key the object-template factory loads
// by. A key without a reference fails with ArgumentOutOfRangeException. In asset files:
//   {"type": "Kelmora.UI.WindowsSystem.WindowPathCache.WindowPathAddressableCache",
//    "fields": {"cache": [{"guid": "UI/Windows/EndRoundWindow", "subObjectName": "EndRoundWindow"}]}}

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"
#include "packages/addressable-assets/Runtime/AssetReferencePrefab.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathCacheBase.h"

#include <vector>

namespace Kelmora::UI::WindowsSystem::WindowPathCache {

class WindowPathAddressableCache final : public WindowPathCacheBase {
public:
    using WindowReference = AddressableAssets::AssetReferencePrefab<BaseWindow>;

    WindowPathAddressableCache() = default;
    explicit WindowPathAddressableCache(std::vector<WindowReference> references) : cache(std::move(references)) {}

    static void Describe(Engine::TypeDescription<WindowPathAddressableCache>& type);

    std::string GetPath(const std::string& key) const override;
    const std::vector<WindowReference>& Cache() const { return cache; }

private:
    std::vector<WindowReference> cache;
};

} // namespace Kelmora::UI::WindowsSystem::WindowPathCache

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowPathCache::WindowPathAddressableCache,
                 "Kelmora.UI.WindowsSystem.WindowPathCache.WindowPathAddressableCache")
