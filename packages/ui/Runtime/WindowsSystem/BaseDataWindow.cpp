#include "packages/ui/Runtime/WindowsSystem/BaseDataWindow.h"

#include "engine/assets/TypeRegistry.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Kelmora::UI::WindowsSystem::Detail {

namespace {

// "Game::UI::EndRoundWindow::Data" as "Game.UI.EndRoundWindow.Data": records are not registered types,
// so their names come from the C++ type, written the way registered names are.
std::string DottedName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

} // namespace

std::string DataTypeName(const WindowData& data) {
    return DottedName(typeid(data));
}

std::string WindowTypeName(const BaseWindow& window) {
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::FindFor(window))
        return info->FullName();
    return DottedName(typeid(window));
}

} // namespace Kelmora::UI::WindowsSystem::Detail
