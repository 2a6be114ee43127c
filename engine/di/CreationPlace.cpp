/*
 * Finds the parent and the template for the objects a factory or pool makes; a given transform
 * wins over a group name, and a loaded template is kept in original for later calls.
 */
#include "engine/di/CreationPlace.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/di/DiContainer.h"
#include "engine/di/InjectionException.h"
#include "engine/di/TemplateInstantiation.h"

namespace Engine::DI {

Transform* CreationPlace::Parent(DiContainer& container) const {
    // The handle tells a parent that was never given from one that was destroyed, so a dead parent
    // is reported instead of falling through to the group.
    if (!parent.Handle().IsNull()) {
        Transform* alive = parent.Get();
        if (alive == nullptr)
            throw InjectionException("The parent given with UnderTransform was destroyed" +
                                     ResolveChain::WhileBuilding() + ".");
        return alive;
    }
    if (!transformGroup.empty())
        return &container.TransformGroup(transformGroup);
    return nullptr;
}

const ObjectTemplate& CreationPlace::Template() {
    if (!original)
        original = LoadTemplateResource(resourcePath);
    return *original;
}

} // namespace Engine::DI
