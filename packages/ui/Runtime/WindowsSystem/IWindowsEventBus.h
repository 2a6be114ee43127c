#pragma once

#include "engine/core/TypeName.h"

namespace Kelmora::UI::WindowsSystem {

class BaseWindow;

// Told by the containers at the four points of every window open and close.
class IWindowsEventBus {
public:
    virtual ~IWindowsEventBus() = default;
    virtual void OnAfterSubwindowClosed(BaseWindow& window) = 0;
    virtual void OnAfterSubwindowOpened(BaseWindow& window) = 0;
    virtual void OnBeforeSubwindowClosed(BaseWindow& window) = 0;
    virtual void OnBeforeSubwindowOpened(BaseWindow& window) = 0;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::IWindowsEventBus, "Kelmora.UI.WindowsSystem.IWindowsEventBus")
