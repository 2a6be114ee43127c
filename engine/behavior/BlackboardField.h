#pragma once

// Engine::BlackboardField<T>: a node's field. The graph file either binds it to a blackboard variable by
// name ({"variable": "Position"}), so that reading and writing the field reads and writes the variable,
// or gives it a value of its own (a literal of T's file form); a field the file leaves out keeps the
// default the node gave it (or binds to the description's default variable, see NodeDescription).
// T: see BlackboardValueTraits.h.
//
//   Engine::BlackboardField<Engine::Vector3> Position;
//   ...
//   Position.SetValue(point);            // writes the bound variable
//   if (!Enemy.Value()) return Status::Failure;

#include "engine/behavior/BlackboardValueTraits.h"
#include "engine/behavior/BlackboardVariableBase.h"

#include <memory>
#include <string>

namespace Engine {

template <BlackboardValue T>
class BlackboardField {
public:
    using ValueType = T;

    BlackboardField() = default;
    BlackboardField(T defaultValue) : local_(std::move(defaultValue)) {}

    T Value() const { return variable_ ? BlackboardValueTraits<T>::Read(*variable_) : local_; }
    void SetValue(const T& value) {
        if (variable_)
            BlackboardValueTraits<T>::Write(*variable_, value);
        else
            local_ = value;
    }

    // Refers to a blackboard variable.
    bool IsBound() const { return static_cast<bool>(variable_); }
    // Bound, or given a value by the graph file.
    bool IsSpecified() const { return IsBound() || given_; }
    // The bound variable's name; empty when unbound.
    const std::string& VariableName() const {
        static const std::string none;
        return variable_ ? variable_->name() : none;
    }

    // Graph builder side. Bind expects a variable that BlackboardValueTraits<T>::Accepts.
    void Bind(std::shared_ptr<BlackboardVariableBase> variable) { variable_ = std::move(variable); }
    T& LocalValue() { return local_; }
    void MarkGiven() { given_ = true; }

private:
    T local_{};
    std::shared_ptr<BlackboardVariableBase> variable_;
    bool given_ = false;
};

template <class F>
struct IsBlackboardField : std::false_type {};
template <class T>
struct IsBlackboardField<BlackboardField<T>> : std::true_type {};

} // namespace Engine
