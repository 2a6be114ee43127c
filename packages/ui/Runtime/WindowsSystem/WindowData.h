#pragma once

#include "engine/core/TypeName.h"

#include <string>

namespace Kelmora::UI::WindowsSystem {

// The root of every window's open parameters: a record without members. Derived records add their
// members and their own printable form.
class WindowData {
public:
    virtual ~WindowData() = default;

    bool operator==(const WindowData&) const = default;

    // The record's type name and its members in braces.
    virtual std::string ToString() const { return "WindowData { }"; }

protected:
    WindowData() = default;
    WindowData(const WindowData&) = default;
    WindowData& operator=(const WindowData&) = default;
};

} // namespace Kelmora::UI::WindowsSystem

ENGINE_TYPE_NAME(Kelmora::UI::WindowsSystem::WindowData, "Kelmora.UI.WindowsSystem.WindowData")
