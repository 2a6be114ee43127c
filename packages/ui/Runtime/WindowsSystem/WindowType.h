#pragma once

// Kelmora::UI::WindowsSystem::WindowType: a window class as the window system keys it: its C++ type
// and its short and full names (the short name is the path resolver's key). Two values are the same
// type exactly when their C++ types are.

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

#include <string>
#include <typeindex>

namespace Kelmora::UI::WindowsSystem {

class BaseWindow;

struct WindowType {
    std::type_index id = typeid(void);
    std::string shortName;
    std::string fullName;
    // The window component of this type on a template's clone; null when it has none.
    BaseWindow* (*find)(Engine::GameObject& root) = nullptr;

    template <class T>
    static WindowType Of() {
        WindowType type;
        type.id = typeid(T);
        type.fullName = std::string(Engine::FullTypeName<T>());
        type.shortName = std::string(Engine::ShortTypeName(type.fullName));
        type.find = [](Engine::GameObject& root) -> BaseWindow* { return root.GetComponent<T>(); };
        return type;
    }
    // The concrete type of a window, named after its registered type (or `fallback`'s names).
    static WindowType Of(const BaseWindow& window, const WindowType& fallback);

    bool operator==(const WindowType& other) const { return id == other.id; }
    const std::string& ToString() const { return fullName; }
};

} // namespace Kelmora::UI::WindowsSystem
