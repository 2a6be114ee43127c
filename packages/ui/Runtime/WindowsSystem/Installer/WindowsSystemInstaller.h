#pragma once

// Kelmora::UI::WindowsSystem::Installer::WindowsSystemInstaller: binds the window system into a
// scene's container, all single except the factory (a new one per injection, so every container has a
// cache of its own): IUIFilter to a new UIFilter on a new object "UI Filter", IInputLocker to
// UIInputLocker, the first WindowManager in the scene (inactive objects too), WindowFactory,
// IWindowsRoot to that manager and IWindowPathResolver to the resolver given. IPrefabFactory,
// IUiCamera and the DoorKeeper come from other installers.

#include "engine/core/TypeName.h"
#include "engine/di/Installer.h"
#include "packages/ui/Runtime/WindowsSystem/IWindowPathResolver.h"

#include <memory>

namespace Kelmora::UI::WindowsSystem::Installer {

class WindowsSystemInstaller final : public Engine::DI::Installer {
public:
    // Throws ArgumentNullException for a null resolver.
    explicit WindowsSystemInstaller(std::shared_ptr<IWindowPathResolver> windowPathResolver);

    void InstallBindings() override;

private:
    std::shared_ptr<IWindowPathResolver> windowPathResolver;
};

} // namespace Kelmora::UI::WindowsSystem::Installer

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::Installer::WindowsSystemInstaller,
                 "Kelmora.UI.WindowsSystem.Installer.WindowsSystemInstaller")
