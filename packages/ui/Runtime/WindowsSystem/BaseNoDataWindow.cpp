/*
 * Supplies the parameter step for windows that take no record: HandleData() goes on to
 * Initialize() with or without data, and logs a warning first if some was passed.
 */
#include "packages/ui/Runtime/WindowsSystem/BaseNoDataWindow.h"

#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Debug.h"

namespace Kelmora::UI::WindowsSystem {

void BaseNoDataWindow::Describe(Engine::TypeDescription<BaseNoDataWindow>& type) {
    type.Base<BaseWindow>();
}

void BaseNoDataWindow::HandleData(std::shared_ptr<const WindowData> data) {
    if (data) {
        // The registered type name points at the class whose base is in question; an unregistered
        // type falls back to its object's name.
        const Engine::TypeInfo* info = Engine::TypeRegistry::FindFor(*this);
        const std::string name = info != nullptr ? std::string(Engine::ShortTypeName(info->FullName()))
                                                 : gameObject().name();
        Engine::Debug::LogWarning(
            "Окно открывается с данными, но не умеет их обрабатывать. Проверьте правильность наследования " + name);
    }
    Initialize();
}

} // namespace Kelmora::UI::WindowsSystem
