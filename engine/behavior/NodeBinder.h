#pragma once

// Engine::NodeBinder: the state of binding one node's fields while a graph is built: the blackboard the
// fields bind to and the reader positioned at the node in the graph file (errors name the file and the
// field's JSON path).

#include "engine/assets/AssetReader.h"
#include "engine/assets/Json.h"
#include "engine/behavior/Blackboard.h"
#include "engine/behavior/BlackboardField.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class NodeBinder {
public:
    NodeBinder(Blackboard& blackboard, AssetReader& reader) : blackboard_(blackboard), reader_(reader) {}

    Blackboard& blackboard() const { return blackboard_; }
    AssetReader& Reader() const { return reader_; }

    // Binds `field` from its file value (the reader is at the field's path): {"variable": "Name"} binds
    // to that variable (which must exist and fit T), another value is T's literal; no value binds to
    // `defaultVariable` when the blackboard has a fitting one.
    template <class T>
    void BindField(BlackboardField<T>& field, const Json* value, const std::string& defaultVariable);

    // The variable name of a {"variable": "Name"} value; empty for other values. Fails for a malformed
    // binding ({"variable": 3}).
    std::string BoundName(const Json& value) const;
    // Fails naming the variable, what it holds and what the field needs.
    [[noreturn]] void FailMismatch(const BlackboardVariableBase& variable, const std::string& wanted) const;
    [[noreturn]] void FailMissing(const std::string& variableName) const;

private:
    Blackboard& blackboard_;
    AssetReader& reader_;
};

template <class T>
void NodeBinder::BindField(BlackboardField<T>& field, const Json* value, const std::string& defaultVariable) {
    using Traits = BlackboardValueTraits<T>;
    if (value == nullptr) {
        if (defaultVariable.empty())
            return;
        auto variable = blackboard_.FindShared(defaultVariable);
        if (variable && Traits::Accepts(*variable))
            field.Bind(std::move(variable));
        return;
    }
    const std::string name = BoundName(*value);
    if (!name.empty()) {
        auto variable = blackboard_.FindShared(name);
        if (!variable)
            FailMissing(name);
        if (!Traits::Accepts(*variable))
            FailMismatch(*variable, Traits::TypeText());
        field.Bind(std::move(variable));
        return;
    }
    if constexpr (IsBlackboardRef<T>::value || std::is_same_v<T, std::vector<Ref<GameObject>>>) {
        // Objects reach a node through the blackboard only.
        if (!value->is_null())
            reader_.Fail("an object field takes a binding ({\"variable\": \"Name\"}) or null");
        field.LocalValue() = T{};
    } else {
        FieldCodec<T>::Read(*value, field.LocalValue(), reader_);
    }
    field.MarkGiven();
}

} // namespace Engine
