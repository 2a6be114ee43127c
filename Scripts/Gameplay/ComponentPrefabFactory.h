#pragma once

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Exceptions.h"
#include "engine/di/ContainerLock.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IFactory.h"
#include "engine/di/TemplateInstantiation.h"

#include <memory>
#include <utility>

namespace Game::Gameplay {

// Instantiates an object template through the container and returns the new object's T component with
// the dependencies of every component on the new object injected before any Awake. The new object is a
// root of the active scene. This backs the round's factories that take a template as their parameter
// (CrowdUnit::Factory, UI::LeaderUI::Factory, ...):
//
//     Container().BindFactory<CrowdUnit, CrowdUnit::Factory>().FromMethod(
//         ComponentPrefabFactory<CrowdUnit>::Method());
template <class T>
class ComponentPrefabFactory : public Engine::DI::IFactory<T*, std::shared_ptr<Engine::ObjectTemplate>> {
public:
    explicit ComponentPrefabFactory(std::weak_ptr<Engine::DI::DiContainer> container)
        : container(std::move(container)) {}

    // Throws ArgumentNullException for a null template, InjectionException when the template has no T.
    T* Create(std::shared_ptr<Engine::ObjectTemplate> prefab) override {
        if (!prefab)
            throw Engine::ArgumentNullException("prefab");
        std::shared_ptr<Engine::DI::DiContainer> owner = Engine::DI::LockContainer(container);
        return Engine::DI::InstantiateTemplate<T>(*owner, *prefab, nullptr, nullptr);
    }

    // The creating method for a BindFactory(...).FromMethod binding.
    static auto Method() {
        return [](Engine::DI::DiContainer& owner, std::shared_ptr<Engine::ObjectTemplate> prefab) -> T* {
            return ComponentPrefabFactory(owner.weak_from_this()).Create(std::move(prefab));
        };
    }

private:
    std::weak_ptr<Engine::DI::DiContainer> container;
};

} // namespace Game::Gameplay
