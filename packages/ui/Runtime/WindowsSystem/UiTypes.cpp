/*
 * Gathers the type registrations that must be in place before asset files using these types are
 * loaded. The interface and animation types of the engine go first, then the window system's own.
 * Nothing here guards against a second call, so repeating it relies on each registration accepting
 * that.
 */
#include "packages/ui/Runtime/WindowsSystem/UiTypes.h"

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/ui/RegisterUiTypes.h"
#include "packages/ui/Runtime/Common/RaycastInterceptor.h"
#include "packages/ui/Runtime/Filter/UIFilter.h"
#include "packages/ui/Runtime/WindowsSystem/BaseNoDataWindow.h"
#include "packages/ui/Runtime/WindowsSystem/BaseWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowAdditionComponent.h"
#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathAddressableCache.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathResourceCache.h"

namespace Kelmora::UI {

void UiTypes::Register() {
    Engine::UI::RegisterUiTypes();
    Engine::RegisterAnimationTypes();
    Engine::TypeRegistry::Register<WindowsSystem::WindowContainer, WindowsSystem::WindowManager,
                                   WindowsSystem::WindowAdditionComponent, Filter::UIFilter,
                                   Common::RaycastInterceptor, WindowsSystem::WindowPathCache::WindowPathResourceCache,
                                   WindowsSystem::WindowPathCache::WindowPathAddressableCache>();
    // BaseWindow is absent from the list above; this call adds the methods that persistent events
    // in files can name, such as "Close".
    WindowsSystem::BaseWindow::RegisterPersistentMethods();
}

} // namespace Kelmora::UI
