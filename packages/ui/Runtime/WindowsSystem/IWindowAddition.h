#pragma once

#include "engine/core/TypeName.h"

namespace Kelmora::UI::WindowsSystem {

// Something inside a window that the window switches off when it hides and on again when it shows.
class IWindowAddition {
public:
    virtual ~IWindowAddition() = default;
    virtual void SetActive(bool isActive) = 0;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::IWindowAddition, "Kelmora.UI.WindowsSystem.IWindowAddition")
