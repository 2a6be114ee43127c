// Part of the container: include "engine/di/DiContainer.h" (which includes this file in order).
// The guard comes after that include so the file is always read in the container's order.
#include "engine/di/DiContainer.h"

#ifndef ENGINE_DI_SOURCES_H
#define ENGINE_DI_SOURCES_H
// The object sources a binding can have. Internal to the binders.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/di/BindStatement.h"
#include "engine/di/Construction.h"
#include "engine/di/InjectionException.h"
#include "engine/di/ResolveChain.h"
#include "engine/di/SubContainerCreator.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine::DI {

// Components of the container's context scene (every loaded scene and the project objects when it
// has none), in hierarchy order.
std::vector<Component*> ComponentsInContext(DiContainer& container, bool includeInactive);
// The parent a new game object of `statement` goes under: its UnderTransform object (which must still
// exist), its transform group, or none.
Transform* ParentForNewObject(DiContainer& owner, const BindStatement& statement);

namespace Sources {

template <class C>
BindStatement::Source New() {
    return [](DiContainer& owner, BindStatement& statement) -> Instance {
        ExtraArguments arguments = statement.arguments;
        Instance instance;
        instance.shared = Construction<C>::New(owner, &arguments);
        arguments.ThrowIfAnyUnused(TypeIdOf<C>().Name());
        return instance;
    };
}

inline BindStatement::Source Given(Instance instance) {
    return [instance](DiContainer&, BindStatement&) {
        return instance;
    };
}

template <class C, class F>
BindStatement::Source Method(F method) {
    return [method = std::move(method)](DiContainer& owner, BindStatement&) mutable -> Instance {
        if constexpr (std::is_invocable_v<F&, DiContainer&>) {
            return MakeInstance<C>(method(owner));
        } else {
            static_assert(std::is_invocable_v<F&>, "FromMethod takes a callable of () or (DiContainer&)");
            (void)owner;
            return MakeInstance<C>(method());
        }
    };
}

template <class C>
BindStatement::Source Resolve(IdValue id) {
    return [id](DiContainer& owner, BindStatement&) {
        return owner.ResolveInstance(BindingId{TypeIdOf<C>(), id}, false);
    };
}

template <class C>
BindStatement::Source ComponentInHierarchy(bool includeInactive) {
    return [includeInactive](DiContainer& owner, BindStatement&) -> Instance {
        for (Component* component : ComponentsInContext(owner, includeInactive))
            if (C* typed = dynamic_cast<C*>(component))
                return MakeInstance<C>(typed);
        throw InjectionException("No component '" + std::string(TypeIdOf<C>().Name()) +
                                 "' was found in the scene hierarchy" + ResolveChain::WhileBuilding() + ".");
    };
}

template <class C>
BindStatement::Source NewComponentOnNewGameObject() {
    static_assert(std::is_base_of_v<Component, C> && !std::is_abstract_v<C>,
                  "FromNewComponentOnNewGameObject needs a concrete component type: To<TComponent>()");
    return [](DiContainer& owner, BindStatement& statement) -> Instance {
        ExtraArguments arguments = statement.arguments;
        Transform* parent = ParentForNewObject(owner, statement);
        C* component =
            Construction<C>::AddComponentOnNewGameObject(owner, statement.gameObjectName, parent, &arguments);
        return MakeInstance<C>(component);
    };
}

template <class C>
BindStatement::Source SubContainer(std::shared_ptr<SubContainerCreator> creator) {
    return [creator](DiContainer& owner, BindStatement&) {
        std::shared_ptr<DiContainer> child = creator->Get(owner);
        return child->ResolveLocalInstance(BindingId{TypeIdOf<C>(), {}}, false);
    };
}

} // namespace Sources

} // namespace Engine::DI

#endif
