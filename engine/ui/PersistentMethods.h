#pragma once

// Engine::UI::PersistentMethods: the methods that events in files may call, registered per type by
// name. A registration serves the type and every type derived from it:
//
//   PersistentMethods::Register<BaseWindow>("Close", &BaseWindow::Close);
//
// Registering a name twice for one type replaces the earlier method. Main thread only.

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace Engine::UI {

class PersistentMethods {
public:
    PersistentMethods() = delete;

    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add(name, typeid(T).name(), [method](Component& target) {
            T* typed = dynamic_cast<T*>(&target);
            if (typed == nullptr)
                return false;
            (typed->*method)();
            return true;
        });
    }

    // Calls the method named `name` on `target`; false when no type of the target registered it.
    static bool Invoke(Component& target, const std::string& name);

private:
    static void Add(const std::string& name, const std::string& typeKey, std::function<bool(Component&)> call);
};

} // namespace Engine::UI
