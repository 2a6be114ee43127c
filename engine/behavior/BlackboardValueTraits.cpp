/*
 * Holds the component type checks used when component references pass through blackboard
 * variables.
 */
#include "engine/behavior/BlackboardValueTraits.h"

namespace Engine::BlackboardValueDetail {

Component* FirstAcceptedComponent(const BlackboardVariableBase& variable, GameObject& object) {
    for (const auto& component : object.components())
        if (variable.AcceptsComponent(*component))
            return component.get();
    return nullptr;
}

// Either direction passes, since a variable declared with a base type may currently hold the
// derived one; the actual component is tested later, on reading or writing.
bool ComponentTypesMeet(const TypeInfo* declared, const TypeInfo* wanted) {
    if (declared == nullptr || wanted == nullptr)
        return true;
    return declared->IsSameOrDerivedFrom(*wanted) || wanted->IsSameOrDerivedFrom(*declared);
}

} // namespace Engine::BlackboardValueDetail
