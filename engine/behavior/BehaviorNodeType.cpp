/*
 * Finds a type's described fields by exact, case-sensitive name, and creates nodes through the
 * stored factory, giving each the type's display name at first.
 */
#include "engine/behavior/BehaviorNodeType.h"

#include "engine/behavior/Node.h"

namespace Engine {

const BehaviorNodeField* BehaviorNodeType::FindField(std::string_view name) const {
    for (const BehaviorNodeField& field : fields_)
        if (field.name == name)
            return &field;
    return nullptr;
}

std::unique_ptr<Node> BehaviorNodeType::Create() const {
    std::unique_ptr<Node> node = create_();
    node->SetName(name_);
    return node;
}

} // namespace Engine
