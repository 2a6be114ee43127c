/*
 * Answers two scene questions for a container: which components its context can see, and which
 * transform a new object goes under.
 */
#include "engine/di/Sources.h"

#include "engine/core/GameObject.h"

namespace Engine::DI {

std::vector<Component*> ComponentsInContext(DiContainer& container, bool includeInactive) {
    Scene scene = container.ContextScene();
    // Without a loaded context scene the search isn't limited to one scene's roots.
    if (!scene.isLoaded())
        return GameObject::FindObjectsOfType<Component>(includeInactive);
    std::vector<Component*> found;
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (!includeInactive && !root->activeInHierarchy())
            continue;
        for (Component* component : root->GetComponentsInChildren<Component>(includeInactive))
            found.push_back(component);
    }
    return found;
}

Transform* ParentForNewObject(DiContainer& owner, const BindStatement& statement) {
    // A null handle means no parent was given; a set handle whose Get() is null means it was
    // destroyed, which throws. A given parent wins over a group.
    if (!statement.parentTransform.Handle().IsNull()) {
        Transform* parent = statement.parentTransform.Get();
        if (parent == nullptr)
            throw InjectionException("The parent given with UnderTransform for " + statement.ContractNames() +
                                     " was destroyed" + ResolveChain::WhileBuilding() + ".");
        return parent;
    }
    if (!statement.transformGroup.empty())
        return &owner.TransformGroup(statement.transformGroup);
    return nullptr;
}

} // namespace Engine::DI
