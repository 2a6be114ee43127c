/*
 * Zeroes an object's local transform while its children keep their world pose: they are detached
 * to the root, the parent is reset, then they are attached again.
 */
#include "Art/GenericPack/0_Core/LA_ResetTransform.h"

#include "engine/assets/TypeDescription.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Transform.h"

#include <vector>

void LA_ResetTransform::Describe(Engine::TypeDescription<LA_ResetTransform>& type) {
    type.Field("resetNow", &LA_ResetTransform::resetNow_);
}

void LA_ResetTransform::OnValidate() {
    if (!resetNow_)
        return;
    resetNow_ = false;
    Engine::Transform& self = transform();
    // Gathered before any detaching, because SetParent changes childCount and the indices GetChild
    // uses; detaching inside the first loop would skip children.
    std::vector<Engine::Transform*> children;
    for (int i = 0; i < self.childCount(); ++i)
        children.push_back(self.GetChild(i));
    for (Engine::Transform* child : children)
        child->SetParent(nullptr, true);
    self.SetLocalPosition(Engine::Vector3::Zero());
    self.SetLocalRotation(Engine::Quaternion::Identity());
    self.SetLocalScale(Engine::Vector3::One());
    for (Engine::Transform* child : children)
        child->SetParent(&self, true);
    Engine::Object::Destroy(this);
}
