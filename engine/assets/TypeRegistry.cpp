/*
 * Keeps the process-wide table of described types and finds them by full name or by C++ type. One
 * list owns the descriptions, and two maps point into it, so Add and Remove must change all three
 * together.
 */
#include "engine/assets/TypeRegistry.h"

#include "engine/core/Exceptions.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace Engine {

namespace {

struct RegistryState {
    // Held by unique_ptr so that addresses handed out stay valid when the vector grows.
    std::vector<std::unique_ptr<TypeInfo>> types; // registration order
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};

RegistryState& State() {
    // Built on first use, so types can register during static initialisation in whatever order it
    // runs.
    static RegistryState state;
    return state;
}

} // namespace

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    auto& state = State();
    auto it = state.byName.find(fullName);
    return it == state.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& state = State();
    auto it = state.byType.find(type);
    return it == state.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindFor(const Object& object) {
    // typeid gives the object's dynamic type; an unregistered derived class yields null, not its
    // base's description.
    return Find(std::type_index(typeid(object)));
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& type : State().types)
        all.push_back(type.get());
    return all;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    auto& state = State();
    // Checked before anything is changed, so a duplicate name leaves the registry as it was.
    if (state.byName.count(info->FullName()) != 0)
        throw InvalidOperationException("Two types are registered under the name '" + info->FullName() +
                                        "'.");
    TypeInfo* added = info.get();
    state.types.push_back(std::move(info));
    state.byName.emplace(added->FullName(), added);
    state.byType.emplace(added->Type(), added);
    return *added;
}

void TypeRegistry::Remove(const TypeInfo& info) {
    auto& state = State();
    // The maps are cleared first because erasing from types destroys info, whose name and type are
    // the keys.
    state.byName.erase(info.FullName());
    state.byType.erase(info.Type());
    state.types.erase(std::remove_if(state.types.begin(), state.types.end(),
                                     [&](const auto& type) { return type.get() == &info; }),
                      state.types.end());
}

} // namespace Engine
