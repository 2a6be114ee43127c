/*
 * Registers the one serialized field of the path cache base, under the name by which asset files
 * give it.
 */
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathCacheBase.h"

#include "engine/assets/TypeDescription.h"

namespace Kelmora::UI::WindowsSystem::WindowPathCache {

void WindowPathCacheBase::Describe(Engine::TypeDescription<WindowPathCacheBase>& type) {
    type.Field("shouldAutoUpdate", &WindowPathCacheBase::shouldAutoUpdate);
}

} // namespace Kelmora::UI::WindowsSystem::WindowPathCache
