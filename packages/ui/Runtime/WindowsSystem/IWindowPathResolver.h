#pragma once

#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::UI::WindowsSystem {

// Maps a window type's short name ("EndRoundWindow") to the path of its object template.
class IWindowPathResolver {
public:
    virtual ~IWindowPathResolver() = default;
    virtual std::string GetPath(const std::string& key) const = 0;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::IWindowPathResolver, "Kelmora.UI.WindowsSystem.IWindowPathResolver")
