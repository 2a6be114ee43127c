#pragma once

// Engine::NodeDescription<T>: the builder a node type's Describe function fills in for the node
// registry: its display name, the id graph files refer to it by (the full type name when none is given),
// category, story text, how many children it takes, and its fields with their file names.
//
//   void SetRandomPositionAction::Describe(Engine::NodeDescription<SetRandomPositionAction>& node) {
//       node.Name("SetRandomPosition").Id("509d1c4fab3db428e20e2a294738326a").Category("Action")
//           .Story("[Self] select random [position]")
//           .Field("Self", &SetRandomPositionAction::Self)
//           .Field("Position", &SetRandomPositionAction::Position);
//   }
//
// A field is a BlackboardField<T> (bound to a blackboard variable or given a literal by the file) or a
// plain member with a FieldCodec (a literal only: an int count, an enum).

#include "engine/assets/FieldCodec.h"
#include "engine/behavior/BehaviorNodeType.h"
#include "engine/behavior/BlackboardField.h"
#include "engine/behavior/NodeBinder.h"
#include "engine/core/Exceptions.h"

#include <string>
#include <type_traits>

namespace Engine {

template <class T>
class NodeDescription {
public:
    explicit NodeDescription(BehaviorNodeType& type) : type_(type) {}
    NodeDescription(const NodeDescription&) = delete;
    NodeDescription& operator=(const NodeDescription&) = delete;

    NodeDescription& Name(std::string name) {
        type_.name_ = std::move(name);
        return *this;
    }
    // Throws ArgumentException for an empty id.
    NodeDescription& Id(std::string id) {
        if (id.empty())
            throw ArgumentException("The node type '" + type_.typeName_ + "' was given an empty id.");
        type_.id_ = std::move(id);
        return *this;
    }
    NodeDescription& Category(std::string category) {
        type_.category_ = std::move(category);
        return *this;
    }
    NodeDescription& Story(std::string story) {
        type_.story_ = std::move(story);
        return *this;
    }
    NodeDescription& Children(NodeChildren children) {
        type_.children_ = children;
        return *this;
    }

    // A field: a data member of T or of one of its bases. Throws InvalidOperationException for an empty
    // name or one described twice.
    template <class F, class C>
    NodeDescription& Field(std::string name, F C::*member);

    // The blackboard variable the field described last binds to when the file leaves it out.
    NodeDescription& DefaultVariable(std::string variableName);

private:
    BehaviorNodeType& type_;
};

template <class T>
template <class F, class C>
NodeDescription<T>& NodeDescription<T>::Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "Field: the member must belong to the described node or a base");
    static_assert(!std::is_member_function_pointer_v<F C::*>, "Field: give a data member, not a function");
    if (name.empty() || type_.FindField(name) != nullptr)
        throw InvalidOperationException("The node type '" + type_.typeName_ + "' describes the field '" +
                                        name + "' twice or with an empty name.");
    BehaviorNodeField field;
    field.name = std::move(name);
    if constexpr (IsBlackboardField<F>::value) {
        using Value = typename F::ValueType;
        field.bindable = true;
        field.typeText = BlackboardValueTraits<Value>::TypeText();
        field.bind = [member](Node& node, const Json* value, const BehaviorNodeField& self,
                              NodeBinder& binder) {
            binder.BindField(static_cast<T&>(node).*member, value, self.defaultVariable);
        };
    } else {
        static_assert(HasFieldCodec<F>, "Field: a node field is a BlackboardField<T> or has a FieldCodec");
        if constexpr (HasTypeName<F>)
            field.typeText = std::string(FullTypeName<F>());
        field.bind = [member](Node& node, const Json* value, const BehaviorNodeField&, NodeBinder& binder) {
            if (value != nullptr)
                FieldCodec<F>::Read(*value, static_cast<T&>(node).*member, binder.Reader());
        };
    }
    type_.fields_.push_back(std::move(field));
    return *this;
}

template <class T>
NodeDescription<T>& NodeDescription<T>::DefaultVariable(std::string variableName) {
    if (type_.fields_.empty() || !type_.fields_.back().bindable)
        throw InvalidOperationException("DefaultVariable of '" + type_.typeName_ +
                                        "' needs a blackboard field before it.");
    type_.fields_.back().defaultVariable = std::move(variableName);
    return *this;
}

} // namespace Engine
