#pragma once

// Engine::Blackboard: the named, typed variables of one running graph. Each agent has its own, made from
// the graph's declarations; node fields bound to a variable share it with the blackboard.
//
//   Blackboard blackboard;
//   blackboard.Add<float>("Speed", 3.5f);
//   blackboard.SetVariableValue("Speed", 5.0f);          // true
//   float speed = 0; blackboard.GetVariableValue("Speed", speed);
//   blackboard.SetVariableValue("Speed", 5);             // false: an int is not a float
//
// Value types and conversions: BlackboardValueTraits.h. Variables keep the order they were added in.

#include "engine/behavior/BlackboardValueTraits.h"
#include "engine/behavior/BlackboardVariable.h"
#include "engine/behavior/BlackboardVariableBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Blackboard {
public:
    Blackboard() = default;
    // Move-only: a copy would share its variables with the original.
    Blackboard(Blackboard&&) noexcept = default;
    Blackboard& operator=(Blackboard&&) noexcept = default;
    Blackboard(const Blackboard&) = delete;
    Blackboard& operator=(const Blackboard&) = delete;

    // Adds `variable`. Throws ArgumentNullException for null, ArgumentException when the name is taken.
    BlackboardVariableBase& Add(std::shared_ptr<BlackboardVariableBase> variable);
    // Adds a variable of stored type T (see BlackboardVariable.h).
    template <class T>
    std::shared_ptr<BlackboardVariable<T>> Add(std::string name, T value = T{});
    // Adds, or replaces the variable of the same name (graphs declaring "Self" replace the built-in one).
    void Put(std::shared_ptr<BlackboardVariableBase> variable);

    // Null when there is no such variable.
    BlackboardVariableBase* Find(std::string_view name) const;
    std::shared_ptr<BlackboardVariableBase> FindShared(std::string_view name) const;
    const std::vector<std::shared_ptr<BlackboardVariableBase>>& variables() const { return variables_; }

    // False (nothing changes) when there is no such variable, or it cannot hold a T (see
    // BlackboardValueTraits.h; a component of another type included).
    template <BlackboardValue T>
    bool SetVariableValue(std::string_view name, const T& value);
    // False (value untouched) when there is no such variable or it cannot be read as a T.
    template <BlackboardValue T>
    bool GetVariableValue(std::string_view name, T& value) const;
    // The variable itself, when it is stored exactly as T; false otherwise.
    template <class T>
    bool GetVariable(std::string_view name, std::shared_ptr<BlackboardVariable<T>>& variable) const;

private:
    std::vector<std::shared_ptr<BlackboardVariableBase>> variables_;
};

template <class T>
std::shared_ptr<BlackboardVariable<T>> Blackboard::Add(std::string name, T value) {
    auto variable = std::make_shared<BlackboardVariable<T>>(std::move(name), std::move(value));
    Add(variable);
    return variable;
}

template <BlackboardValue T>
bool Blackboard::SetVariableValue(std::string_view name, const T& value) {
    BlackboardVariableBase* variable = Find(name);
    if (variable == nullptr || !BlackboardValueTraits<T>::Accepts(*variable) ||
        !BlackboardValueTraits<T>::CanWrite(*variable, value))
        return false;
    BlackboardValueTraits<T>::Write(*variable, value);
    return true;
}

template <BlackboardValue T>
bool Blackboard::GetVariableValue(std::string_view name, T& value) const {
    const BlackboardVariableBase* variable = Find(name);
    if (variable == nullptr || !BlackboardValueTraits<T>::Accepts(*variable))
        return false;
    value = BlackboardValueTraits<T>::Read(*variable);
    return true;
}

template <class T>
bool Blackboard::GetVariable(std::string_view name, std::shared_ptr<BlackboardVariable<T>>& variable) const {
    auto typed = std::dynamic_pointer_cast<BlackboardVariable<T>>(FindShared(name));
    if (!typed)
        return false;
    variable = std::move(typed);
    return true;
}

} // namespace Engine
