/*
 * Plain record pairing a window type's name with the path of its template, filled in code or from
 * asset fields.
 */
#pragma once

#include "engine/assets/Fwd.h"
#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::UI::WindowsSystem::WindowPathCache {

// One window type's template: {"type": "EndRoundWindow", "prefabPath": "UI/Windows/EndRoundWindow.prefab.json"}.
struct PathCacheEntry {
    PathCacheEntry() = default;
    // Inside the initialisers the bare name type means the parameter, so the argument is moved
    // into the member.
    PathCacheEntry(std::string type, std::string path) : type(std::move(type)), prefabPath(std::move(path)) {}

    std::string type;
    std::string prefabPath;

    static void Describe(Engine::TypeDescription<PathCacheEntry>& type);
};

} // namespace Kelmora::UI::WindowsSystem::WindowPathCache

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowPathCache::PathCacheEntry,
                 "Kelmora.UI.WindowsSystem.WindowPathCache.PathCacheEntry")
