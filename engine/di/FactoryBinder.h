// Part of the container: include "engine/di/DiContainer.h" (which includes this file in order).
// The guard comes after that include so the file is always read in the container's order.
#include "engine/di/DiContainer.h"

#ifndef ENGINE_DI_FACTORYBINDER_H
#define ENGINE_DI_FACTORYBINDER_H

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/BinderBase.h"
#include "engine/di/ContainerLock.h"
#include "engine/di/CreationPlace.h"
#include "engine/di/MemoryPoolSettings.h"
#include "engine/di/PlaceholderFactory.h"
#include "engine/di/PoolableMemoryPool.h"
#include "engine/di/TemplateInstantiation.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::DI {

namespace Detail {

// A new TValue for a factory or pool: through the container, on a new game object, or from a template.
template <class TValue>
FactoryProduct<TValue> CreateProduct(DiContainer& container, CreationPlace& place,
                                     ExtraArguments* arguments) {
    ResolveChain::Frame frame(arguments, TypeIdOf<TValue>());
    if (place.FromTemplate()) {
        if constexpr (std::is_base_of_v<Component, TValue>)
            return InstantiateTemplate<TValue>(container, place.Template(), place.Parent(container),
                                               arguments);
        else
            throw InvalidOperationException("Only components are made from object templates.");
    } else if constexpr (std::is_base_of_v<Component, TValue>) {
        return Construction<TValue>::AddComponentOnNewGameObject(container, place.gameObjectName,
                                                                 place.Parent(container), arguments);
    } else {
        std::shared_ptr<TValue> made = Construction<TValue>::New(container, arguments);
        arguments->ThrowIfAnyUnused(TypeIdOf<TValue>().Name());
        return made;
    }
}

template <class TValue, class Creator>
struct FactoryCreators;

template <class TValue, class R, class... P>
struct FactoryCreators<TValue, std::function<R(P...)>> {
    using Creator = std::function<R(P...)>;
    using Maker = std::function<Creator(const std::weak_ptr<DiContainer>&)>;

    // Whether every parameter can reach the object as a constructor (or Construct) argument.
    static constexpr bool NewFits = (ArgumentFits<TValue, P>() && ...);

    // New when the parameters fit the object, else a maker that says how to bind the factory.
    static Maker Default(std::shared_ptr<CreationPlace> place) {
        if constexpr (NewFits) {
            return New(std::move(place));
        } else {
            return [](const std::weak_ptr<DiContainer>&) -> Creator {
                throw InjectionException("The factory of '" + std::string(TypeIdOf<TValue>().Name()) +
                                         "' has parameters the object does not take: bind it FromMethod or "
                                         "FromPoolableMemoryPool.");
            };
        }
    }

    static Maker New(std::shared_ptr<CreationPlace> place) {
        static_assert(NewFits,
                      "the factory parameters must be constructor (or Construct) parameters of the object");
        return [place](const std::weak_ptr<DiContainer>& weak) -> Creator {
            return [weak, place](P... params) -> R {
                std::shared_ptr<DiContainer> container = LockContainer(weak);
                ExtraArguments arguments;
                (arguments.Add(MakeArgument<TValue>(std::move(params))), ...);
                return CreateProduct<TValue>(*container, *place, &arguments);
            };
        };
    }

    template <class F>
    static Maker Method(F method) {
        static_assert(std::is_invocable_r_v<R, F&, DiContainer&, P...>,
                      "a factory method takes (DiContainer&, parameters...) and returns the product");
        return [method](const std::weak_ptr<DiContainer>& weak) -> Creator {
            return [weak, method](P... params) mutable -> R {
                std::shared_ptr<DiContainer> container = LockContainer(weak);
                return method(*container, std::move(params)...);
            };
        };
    }

    static Maker Pool(MemoryPoolSettings settings) {
        return [settings](const std::weak_ptr<DiContainer>& weak) -> Creator {
            auto pool = std::make_shared<PoolableMemoryPool<R, P...>>();
            auto place = std::make_shared<CreationPlace>();
            pool->Configure(settings, [weak, place]() -> R {
                std::shared_ptr<DiContainer> container = LockContainer(weak);
                ExtraArguments none;
                return CreateProduct<TValue>(*container, *place, &none);
            });
            return [pool](P... params) -> R {
                return pool->Spawn(std::move(params)...);
            };
        };
    }
};

} // namespace Detail

// BindFactory<TValue, TFactory>(): binds TFactory (a PlaceholderFactory<Product, TParams...> subclass),
// cached, to create TValue objects at run time. Default: a new TValue through the container (a
// component on a new game object); or FromComponentInNewPrefab(template), FromMethod, or
// FromPoolableMemoryPool.
template <class TValue, class TFactory>
class FactoryBinder : public BinderBase {
    using Creators = Detail::FactoryCreators<TValue, typename TFactory::Creator>;

public:
    FactoryBinder(DiContainer& container, std::shared_ptr<BindStatement> statement)
        : BinderBase(container, std::move(statement)), place_(std::make_shared<CreationPlace>()),
          maker_(std::make_shared<typename Creators::Maker>(Creators::Default(place_))) {
        static_assert(std::is_same_v<typename TFactory::Product, FactoryProduct<TValue>>,
                      "the factory's product is std::shared_ptr<TValue> (or TValue* for a component)");
        BindStatement& s = Statement();
        s.concrete = TypeIdOf<TFactory>();
        s.contracts.push_back({TypeIdOf<TFactory>(), &CastInstance<TFactory, TFactory>});
        s.scope = ScopeType::Cached;
        auto maker = maker_;
        s.SetSource(SourceKind::Factory, [maker](DiContainer& owner, BindStatement& statement) {
            ExtraArguments arguments = statement.arguments;
            std::shared_ptr<TFactory> factory = Construction<TFactory>::New(owner, &arguments);
            arguments.ThrowIfAnyUnused(TypeIdOf<TFactory>().Name());
            factory->SetCreator((*maker)(owner.weak_from_this()));
            Instance instance;
            instance.shared = std::move(factory);
            return instance;
        });
    }
    FactoryBinder(FactoryBinder&& other) noexcept = default;

    template <class IdType>
    FactoryBinder WithId(IdType id) {
        Statement().id = IdValue::Of(id);
        return Next();
    }
    FactoryBinder FromNew() {
        Statement();
        *maker_ = Creators::New(place_);
        return Next();
    }
    // Instantiates the template and hands out its TValue component, injected with the parameters
    // before any Awake (the clone's other injectable components are injected too).
    FactoryBinder FromComponentInNewPrefab(std::shared_ptr<ObjectTemplate> original) {
        if (!original)
            throw ArgumentNullException("original");
        Statement();
        place_->original = std::move(original);
        *maker_ = Creators::New(place_);
        return Next();
    }
    FactoryBinder FromComponentInNewPrefabResource(std::string resourcePath) {
        Statement();
        place_->resourcePath = std::move(resourcePath);
        *maker_ = Creators::New(place_);
        return Next();
    }
    // `method(DiContainer&, parameters...)` returning the product.
    template <class F>
    FactoryBinder FromMethod(F method) {
        Statement();
        *maker_ = Creators::Method(std::move(method));
        return Next();
    }
    // Create spawns from a PoolableMemoryPool<TValue, TParams...> owned by the factory; items return
    // themselves to it.
    FactoryBinder FromPoolableMemoryPool(MemoryPoolSettings settings = {}) {
        Statement();
        *maker_ = Creators::Pool(settings);
        return Next();
    }
    FactoryBinder WithGameObjectName(std::string name) {
        Statement();
        place_->gameObjectName = std::move(name);
        return Next();
    }
    FactoryBinder UnderTransform(Transform* parent) {
        if (parent == nullptr)
            throw ArgumentNullException("parent");
        Statement();
        place_->parent = parent;
        return Next();
    }
    FactoryBinder UnderTransformGroup(std::string group) {
        Statement();
        place_->transformGroup = std::move(group);
        return Next();
    }
    // Arguments for the factory class's own constructor.
    template <class... Args>
    FactoryBinder WithFactoryArguments(Args&&... args) {
        BindStatement& s = Statement();
        (s.arguments.Add(MakeArgument<TFactory>(std::decay_t<Args>(std::forward<Args>(args)))), ...);
        return Next();
    }
    FactoryBinder NonLazy() {
        Statement().nonLazy = true;
        return Next();
    }

private:
    FactoryBinder Next() { return FactoryBinder(std::move(*this)); }

    std::shared_ptr<CreationPlace> place_;
    std::shared_ptr<typename Creators::Maker> maker_;
};

} // namespace Engine::DI

#endif
