#pragma once

#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace Kelmora::UI::WindowsSystem {

// Gives the transform under which every window is created.
class IWindowsRoot {
public:
    virtual ~IWindowsRoot() = default;
    virtual Engine::Transform* InstanceRoot() const = 0;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::IWindowsRoot, "Kelmora.UI.WindowsSystem.IWindowsRoot")
