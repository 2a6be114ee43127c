/*
 * Stores variables in a vector searched linearly by exact name. Add and Put both keep names
 * unique, the first by refusing a taken name, the second by replacing the entry.
 */
#include "engine/behavior/Blackboard.h"

#include "engine/core/Exceptions.h"

namespace Engine {

BlackboardVariableBase& Blackboard::Add(std::shared_ptr<BlackboardVariableBase> variable) {
    if (!variable)
        throw ArgumentNullException("variable");
    if (Find(variable->name()) != nullptr)
        throw ArgumentException("The blackboard already has a variable named '" + variable->name() + "'.");
    variables_.push_back(std::move(variable));
    return *variables_.back();
}

void Blackboard::Put(std::shared_ptr<BlackboardVariableBase> variable) {
    if (!variable)
        throw ArgumentNullException("variable");
    for (auto& existing : variables_)
        if (existing->name() == variable->name()) {
            // The new variable takes the old one's position. Anyone sharing the old variable, such
            // as a bound field, keeps the old one and does not see the new.
            existing = std::move(variable);
            return;
        }
    variables_.push_back(std::move(variable));
}

BlackboardVariableBase* Blackboard::Find(std::string_view name) const {
    for (const auto& variable : variables_)
        if (variable->name() == name)
            return variable.get();
    return nullptr;
}

// Shares ownership, so the result outlives a replacement by Put, unlike the raw pointer from Find.
std::shared_ptr<BlackboardVariableBase> Blackboard::FindShared(std::string_view name) const {
    for (const auto& variable : variables_)
        if (variable->name() == name)
            return variable;
    return nullptr;
}

} // namespace Engine
