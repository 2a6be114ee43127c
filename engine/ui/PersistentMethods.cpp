/*
 * Keeps one process-wide table from method name to registered entries and runs events' calls
 * against it. Add stores a type-erased callable per name, type and argument; an event's calls pass
 * from InvokeAllWith through InvokeWith to CallFirst, where a candidate casts the target
 * dynamically and returns false if it does not fit. Entries are tried in registration order, so
 * one registered earlier for a base type wins over a later one for a derived type.
 */
#include "engine/ui/PersistentMethods.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Debug.h"

#include <map>
#include <optional>
#include <utility>

namespace Engine::UI {

namespace {

struct Method {
    std::string typeKey;
    // The argument's type; empty for a method taking nothing.
    std::optional<std::type_index> argument;
    // Casts the pointer back unchecked, so it must point to a value of exactly the type in
    // `argument`; it is null for methods taking nothing.
    std::function<bool(Component&, const void*)> call;
};

// The function-local static is built on first use, so even registrations made during static
// initialisation find the map ready.
std::map<std::string, std::vector<Method>>& Methods() {
    static std::map<std::string, std::vector<Method>> methods;
    return methods;
}

// The first registered method of `methods` taking `argument` (or nothing) that serves the target.
bool CallFirst(const std::vector<Method>& methods, Component& target, const std::optional<std::type_index>& argument,
               const void* value) {
    for (const Method& method : methods)
        if (method.argument == argument && method.call(target, value))
            return true;
    return false;
}

} // namespace

void PersistentMethods::Add(const std::string& name, const std::string& typeKey, const std::type_info* argument,
                            Call call) {
    std::optional<std::type_index> argumentKey;
    if (argument != nullptr)
        argumentKey = std::type_index(*argument);
    std::vector<Method>& methods = Methods()[name];
    for (Method& method : methods)
        if (method.typeKey == typeKey && method.argument == argumentKey) {
            // Replaced in place, so the entry keeps its position in the search order.
            method.call = std::move(call);
            return;
        }
    methods.push_back({typeKey, argumentKey, std::move(call)});
}

bool PersistentMethods::Invoke(Component& target, const std::string& name) {
    return InvokeWith(target, name, nullptr, nullptr);
}

bool PersistentMethods::InvokeWith(Component& target, const std::string& name, const void* argument,
                                   const std::type_info* argumentType) {
    auto found = Methods().find(name);
    if (found == Methods().end())
        return false;
    // A copy, so that a call that registers methods does not move the list under the loop.
    const std::vector<Method> methods = found->second;
    // Types must match exactly: a float event does not reach a method taking an int, but falls
    // through to one taking nothing.
    if (argumentType != nullptr && CallFirst(methods, target, std::type_index(*argumentType), argument))
        return true;
    return CallFirst(methods, target, std::nullopt, nullptr);
}

void PersistentMethods::InvokeAll(const std::vector<PersistentCall>& calls) {
    InvokeAllWith(calls, nullptr, nullptr);
}

void PersistentMethods::InvokeAllWith(const std::vector<PersistentCall>& calls, const void* argument,
                                      const std::type_info* argumentType) {
    // A copy: a call may change the event's list.
    const std::vector<PersistentCall> running = calls;
    for (const PersistentCall& call : running) {
        Component* target = call.target.Get();
        if (target == nullptr)
            continue;
        if (!InvokeWith(*target, call.method, argument, argumentType)) {
            const TypeInfo* type = TypeRegistry::FindFor(*target);
            Debug::LogError("No method '" + call.method + "' that a file may call on " +
                                (type != nullptr ? type->FullName() : std::string("this component")) + ".",
                            target);
        }
    }
}

} // namespace Engine::UI
