#pragma once

#include "engine/di/DiContainer.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/di/InjectionException.h"

#include <memory>
#include <string>

namespace Engine::DI {

// Loads an object template from Resources; throws InjectionException when there is none.
std::shared_ptr<ObjectTemplate> LoadTemplateResource(const std::string& path);

// Instantiates `original` under `parent` and, before any Awake of the clone, injects its TValue
// component (with `arguments`) and then every other injectable component of the clone. Returns the
// clone's TValue.
template <class TValue>
TValue* InstantiateTemplate(DiContainer& container, const ObjectTemplate& original, Transform* parent,
                            ExtraArguments* arguments) {
    TValue* found = nullptr;
    ObjectHandle handle;
    GameObject* clone = Engine::Instantiate(original, parent, [&](GameObject& root) {
        found = root.GetComponentInChildren<TValue>(true);
        if (found == nullptr)
            throw InjectionException("The object template '" + original.File() + "' has no component '" +
                                     std::string(TypeIdOf<TValue>().Name()) + "'" +
                                     ResolveChain::WhileBuilding() + ".");
        handle = AsEngineObject(found)->Handle();
        Construction<TValue>::InjectMethod(*found, container, arguments);
        if (arguments != nullptr)
            arguments->ThrowIfAnyUnused(TypeIdOf<TValue>().Name());
        container.InjectGameObject(root);
    });
    if (clone == nullptr || ObjectRegistry::Resolve(handle) == nullptr)
        throw InjectionException("The clone of '" + original.File() + "' destroyed itself while it awoke.");
    return found;
}

} // namespace Engine::DI
