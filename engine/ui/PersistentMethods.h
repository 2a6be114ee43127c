#pragma once

// Engine::UI::PersistentMethods: the methods that events in files may call, registered per type by
// name. A method takes no argument, or one: the value the event carries (PersistentEventOf<A>). A
// registration serves the type and every type derived from it:
//
//   PersistentMethods::Register<BaseWindow>("Close", &BaseWindow::Close);
//   PersistentMethods::Register<VolumeView>("SetVolume", &VolumeView::SetVolume);   // void SetVolume(float)
//
// An event carrying an A calls, for a name, the method taking an A and else the one taking nothing; an
// event carrying nothing calls only methods taking nothing. Registering a name twice for one type and
// argument replaces the earlier method. Main thread only.

#include "engine/core/Component.h"
#include "engine/ui/PersistentCall.h"

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine::UI {

class PersistentMethods {
public:
    PersistentMethods() = delete;

    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add(name, typeid(T).name(), nullptr, [method](Component& target, const void*) {
            T* typed = dynamic_cast<T*>(&target);
            if (typed == nullptr)
                return false;
            (typed->*method)();
            return true;
        });
    }

    template <class T, class A>
    static void Register(const std::string& name, void (T::*method)(A)) {
        using Argument = std::remove_cvref_t<A>;
        Add(name, typeid(T).name(), &typeid(Argument), [method](Component& target, const void* argument) {
            T* typed = dynamic_cast<T*>(&target);
            if (typed == nullptr)
                return false;
            (typed->*method)(*static_cast<const Argument*>(argument));
            return true;
        });
    }

    // Calls the method named `name` on `target`; false when no type of the target registered it.
    static bool Invoke(Component& target, const std::string& name);
    // The same for an event carrying `argument`: the method taking it, else the one taking nothing.
    template <class A>
    static bool Invoke(Component& target, const std::string& name, const A& argument) {
        return InvokeWith(target, name, &argument, &typeid(A));
    }

    // Runs a file's calls in list order: a call whose target is gone is skipped, one naming a method
    // its target did not register is logged as an error and skipped.
    static void InvokeAll(const std::vector<PersistentCall>& calls);
    template <class A>
    static void InvokeAll(const std::vector<PersistentCall>& calls, const A& argument) {
        InvokeAllWith(calls, &argument, &typeid(A));
    }

private:
    using Call = std::function<bool(Component&, const void*)>;

    static void Add(const std::string& name, const std::string& typeKey, const std::type_info* argument,
                    Call call);
    static bool InvokeWith(Component& target, const std::string& name, const void* argument,
                           const std::type_info* argumentType);
    static void InvokeAllWith(const std::vector<PersistentCall>& calls, const void* argument,
                              const std::type_info* argumentType);
};

} // namespace Engine::UI
