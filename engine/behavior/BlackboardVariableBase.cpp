/*
 * Implements the untyped half of a variable: its checked name, its kind and, for Component
 * variables, the type that limits what may be stored. Create turns a kind known only at run time
 * into the matching BlackboardVariable<T>, whose constructor comes back through the base
 * constructor here. The declared type, when there is one, decides both the text of TypeText and
 * the answer of AcceptsComponent.
 */
#include "engine/behavior/BlackboardVariableBase.h"

#include "engine/assets/TypeInfo.h"
#include "engine/behavior/BlackboardVariable.h"
#include "engine/core/Exceptions.h"

namespace Engine {

// A component type passed with another kind is dropped, so a non-null componentType_ implies a
// Component variable. TypeText relies on this when it tests the pointer alone.
BlackboardVariableBase::BlackboardVariableBase(std::string name, BlackboardVariableType type,
                                               const TypeInfo* componentType)
    : name_(std::move(name)), type_(type),
      componentType_(type == BlackboardVariableType::Component ? componentType : nullptr) {
    // The member is tested because the parameter has already been moved from.
    if (name_.empty())
        throw ArgumentException("A blackboard variable needs a name.");
}

BlackboardVariableBase::~BlackboardVariableBase() = default;

std::string BlackboardVariableBase::TypeText() const {
    if (componentType_ != nullptr)
        return componentType_->FullName();
    return std::string(BlackboardVariableTypeName(type_));
}

bool BlackboardVariableBase::AcceptsComponent(const Component& component) const {
    if (type_ != BlackboardVariableType::Component)
        return false;
    // Without a declared type each component is accepted; otherwise the declared type's Cast
    // decides.
    return componentType_ == nullptr || componentType_->Cast(&component) != nullptr;
}

std::shared_ptr<BlackboardVariableBase>
BlackboardVariableBase::Create(std::string name, BlackboardVariableType type, const TypeInfo* componentType) {
    switch (type) {
    case BlackboardVariableType::Float:
        return std::make_shared<BlackboardVariable<float>>(std::move(name));
    case BlackboardVariableType::Int:
        return std::make_shared<BlackboardVariable<int>>(std::move(name));
    case BlackboardVariableType::Bool:
        return std::make_shared<BlackboardVariable<bool>>(std::move(name));
    case BlackboardVariableType::Vector3:
        return std::make_shared<BlackboardVariable<Vector3>>(std::move(name), Vector3::Zero());
    case BlackboardVariableType::GameObject:
        return std::make_shared<BlackboardVariable<Ref<GameObject>>>(std::move(name));
    case BlackboardVariableType::GameObjectList:
        return std::make_shared<BlackboardVariable<std::vector<Ref<GameObject>>>>(std::move(name));
    case BlackboardVariableType::Component:
        return std::make_shared<BlackboardVariable<Ref<Component>>>(std::move(name), Ref<Component>(),
                                                                    componentType);
    }
    // Each enumerator returns above, so only a value outside the enum, such as one cast from an
    // integer, gets here.
    throw ArgumentOutOfRangeException("type", "Unknown blackboard variable type.");
}

} // namespace Engine
