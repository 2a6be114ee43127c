/*
 * Builds the key of a live window from its run-time type and takes the names from the type
 * registry.
 */
#include "packages/ui/Runtime/WindowsSystem/WindowType.h"

#include "engine/assets/TypeRegistry.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"

namespace Kelmora::UI::WindowsSystem {

WindowType WindowType::Of(const BaseWindow& window, const WindowType& fallback) {
    // Starting from a copy keeps the fallback's find, and its names too when the registry has no
    // entry.
    WindowType type = fallback;
    type.id = typeid(window);
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::FindFor(window)) {
        type.fullName = info->FullName();
        type.shortName = std::string(Engine::ShortTypeName(type.fullName));
    }
    return type;
}

} // namespace Kelmora::UI::WindowsSystem
