#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeName.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowPathResolver.h"

namespace Kelmora::UI::WindowsSystem::WindowPathCache {

// A settings asset that resolves window template paths. "shouldAutoUpdate" is kept for the tools that
// fill the asset; nothing reads it at run time.
class WindowPathCacheBase : public Engine::ScriptableObject, public IWindowPathResolver {
public:
    static void Describe(Engine::TypeDescription<WindowPathCacheBase>& type);

    bool ShouldAutoUpdate() const { return shouldAutoUpdate; }

protected:
    WindowPathCacheBase() = default;

private:
    bool shouldAutoUpdate = false;
};

} // namespace Kelmora::UI::WindowsSystem::WindowPathCache

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowPathCache::WindowPathCacheBase,
                 "Kelmora.UI.WindowsSystem.WindowPathCache.WindowPathCacheBase")
