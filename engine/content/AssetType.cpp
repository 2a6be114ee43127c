/*
 * Finds a component type's description, asking the registry anew on each call while none was
 * stored at creation.
 */
#include "engine/content/AssetType.h"

namespace Engine::Content {

const TypeInfo* AssetType::ComponentInfo() const {
    if (!component_)
        return nullptr;
    return info_ ? info_ : TypeRegistry::Find(type_);
}

} // namespace Engine::Content
