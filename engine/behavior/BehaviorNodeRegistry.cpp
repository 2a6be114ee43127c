/*
 * Holds the registered node types in one process-wide list. Get<T> looks a type up by its C++
 * type, and if it is new calls Make, lets T describe it, and passes it to Add, which checks the
 * names once the description is complete. Entries are never removed, so pointers from Find and All
 * stay valid.
 */
#include "engine/behavior/BehaviorNodeRegistry.h"

#include "engine/core/Exceptions.h"

namespace Engine {

namespace {
// The list is created on first use. It holds pointers, so its growth does not move the types
// themselves.
std::vector<std::unique_ptr<BehaviorNodeType>>& Types() {
    static std::vector<std::unique_ptr<BehaviorNodeType>> types;
    return types;
}
} // namespace

std::unique_ptr<BehaviorNodeType> BehaviorNodeRegistry::Make(std::string typeName, std::type_index type,
                                                             std::function<std::unique_ptr<Node>()> create) {
    // Uses new because the constructor is private and std::make_unique could not reach it.
    return std::unique_ptr<BehaviorNodeType>(
        new BehaviorNodeType(std::move(typeName), type, std::move(create)));
}

const BehaviorNodeType& BehaviorNodeRegistry::Add(std::unique_ptr<BehaviorNodeType> type) {
    for (const auto& existing : Types()) {
        // Compares across both kinds of key: an id "A" also clashes with an existing type name
        // "A". The check comes before the insertion, so a throw leaves the list unchanged.
        for (const std::string* key : {&type->Id(), &type->TypeName()})
            if (*key == existing->Id() || *key == existing->TypeName())
                throw InvalidOperationException("The node types '" + existing->TypeName() + "' and '" +
                                                type->TypeName() + "' both go by '" + *key + "'.");
    }
    Types().push_back(std::move(type));
    return *Types().back();
}

const BehaviorNodeType* BehaviorNodeRegistry::Find(std::string_view idOrTypeName) {
    for (const auto& type : Types())
        if (type->Id() == idOrTypeName)
            return type.get();
    for (const auto& type : Types())
        if (type->TypeName() == idOrTypeName)
            return type.get();
    return nullptr;
}

const BehaviorNodeType* BehaviorNodeRegistry::Find(std::type_index type) {
    for (const auto& registered : Types())
        if (registered->Type() == type)
            return registered.get();
    return nullptr;
}

std::vector<const BehaviorNodeType*> BehaviorNodeRegistry::All() {
    std::vector<const BehaviorNodeType*> all;
    all.reserve(Types().size());
    for (const auto& type : Types())
        all.push_back(type.get());
    return all;
}

} // namespace Engine
