/*
 * Answers from a template's JSON alone whether its root has a given component type, by finding the
 * root object and looking up its component names in the type registry.
 */
#include "engine/assets/TemplateRoot.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TypeInfo.h"
#include "engine/assets/TypeRegistry.h"

namespace Engine {

namespace {

// The template's one object without a parent (checked when the template was made).
const Json* RootObject(const ObjectTemplate& original) {
    const Json& objects = original.Document().at("objects");
    // An absent parent and a null one both mark the root. The pointer returned points into the
    // template's document and is valid only as long as that is.
    for (const Json& object : objects)
        if (!object.contains("parent") || object["parent"].is_null())
            return &object;
    return nullptr;
}

} // namespace

bool TemplateRoot::Carries(const ObjectTemplate& original, const TypeInfo& type) {
    const Json* root = RootObject(original);
    if (root == nullptr || !root->contains("components"))
        return false;
    for (const Json& component : (*root)["components"]) {
        const TypeInfo* found = TypeRegistry::Find(component.at("type").get<std::string>());
        if (found != nullptr && found->IsSameOrDerivedFrom(type))
            return true;
    }
    return false;
}

} // namespace Engine
