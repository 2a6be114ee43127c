#pragma once

#include "engine/core/TypeName.h"

namespace Kelmora::UI::WindowsSystem {

class WindowManager;

// Told when window managers are enabled and disabled.
class IWindowManagerObserver {
public:
    virtual ~IWindowManagerObserver() = default;
    virtual void Register(WindowManager& windowManager) = 0;
    virtual void Unregister(WindowManager& windowManager) = 0;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::IWindowManagerObserver,
                 "Kelmora.UI.WindowsSystem.IWindowManagerObserver")
