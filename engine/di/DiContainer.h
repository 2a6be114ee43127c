#pragma once

// Engine::DI::DiContainer: the dependency-injection container. Installers fill it with bindings; it
// builds objects on request, resolving what they need from itself and then its parents. See
// engine/di/README.md for every binding form.
//
//   auto container = DI::DiContainer::Create();
//   container->Bind<IFoo>().To<Foo>().AsSingle();
//   container->BindInterfacesAndSelfTo<Clock>().AsSingle().NonLazy();
//   std::shared_ptr<IFoo> foo = container->Resolve<std::shared_ptr<IFoo>>();
//
// Ownership: the container owns plain objects and values it made or was given (std::shared_ptr) until
// it is destroyed; components belong to their game objects and are held as handles. A child holds its
// parent weakly and the bindings that use a child hold the child, so no cycle keeps containers alive;
// objects that keep the container must hold std::weak_ptr<DiContainer>. Main thread only.

#include "engine/core/Scene.h"
#include "engine/di/BindStatement.h"
#include "engine/di/BindingId.h"
#include "engine/di/DependencyTraits.h"
#include "engine/di/Fwd.h"
#include "engine/di/InjectSources.h"
#include "engine/di/Instance.h"
#include "engine/di/TypeId.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Engine::DI {

template <class Dependency>
using Delivered = typename DependencyTraits<Dependency>::Delivered;

template <class... T>
struct FirstType;
template <class First, class... Rest>
struct FirstType<First, Rest...> {
    using type = First;
};
template <class... T>
using FirstOf = typename FirstType<T...>::type;

class DiContainer : public std::enable_shared_from_this<DiContainer> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    DiContainer(Passkey, const std::shared_ptr<DiContainer>& parent);
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    static std::shared_ptr<DiContainer> Create();
    std::shared_ptr<DiContainer> CreateSubContainer();
    // Null for a root container. Throws ObjectDisposedException when the parent is already gone.
    std::shared_ptr<DiContainer> ParentContainer() const;

    // ---- Binding (each statement completes at its end; see README).
    template <class... TContracts>
    ConcreteBinder<FirstOf<TContracts...>, TContracts...> Bind();
    // To the interfaces T lists in `using Interfaces = DI::Interfaces<...>` plus the kernel hooks it
    // implements (IInitializable, ITickable, ILateTickable, IFixedTickable, Engine::IDisposable).
    template <class T>
    auto BindInterfacesTo();
    template <class T>
    auto BindInterfacesAndSelfTo();
    // Bind<X>().FromInstance(instance) for the type the instance points to.
    template <class T>
    auto BindInstance(T instance);
    template <class TContract>
    DecoratorBinder<TContract> Decorate();
    template <class TValue, class TFactory>
    FactoryBinder<TValue, TFactory> BindFactory();
    template <class TItem, class TPool>
    MemoryPoolBinder<TItem, TPool> BindMemoryPool();

    // Installs a plain installer made from `args` (through the container when it has an Inject
    // alias). The installer is kept alive as long as the container.
    template <class TInstaller, class... Args>
    void Install(Args&&... args);
    void Install(InstallerBase& installer);

    // ---- Resolving. `Dependency` is any Inject entry form: Resolve<std::shared_ptr<IFoo>>(),
    // Resolve<Foo*>(), Resolve<DI::Id<CancellationToken, Ids::Session>>(), Resolve<std::vector<...>>().
    template <class Dependency>
    Delivered<Dependency> Resolve();
    template <class Dependency, class IdType>
    Delivered<Dependency> ResolveId(IdType id);
    // True when this container or a parent binds T (under `id`).
    template <class T>
    bool HasBinding();
    template <class T, class IdType>
    bool HasBindingId(IdType id);
    // A new T with its dependencies and `args`, not bound anywhere.
    template <class T, class... Args>
    std::shared_ptr<T> Instantiate(Args&&... args);
    // Adds T to `gameObject` and calls its Construct before its Awake.
    template <class T, class... Args>
    T* InstantiateComponent(GameObject& gameObject, Args&&... args);
    template <class T, class... Args>
    T* InstantiateComponentOnNewGameObject(std::string name, Args&&... args);
    // Calls Construct on an injectable component (once; later calls do nothing).
    void Inject(IInjectable& injectable);
    // Injects every injectable component of the object and its children, inactive ones included,
    // in hierarchy order.
    void InjectGameObject(GameObject& gameObject);

    // Completes pending bindings, creates the non-lazy objects in binding order, then starts the
    // sub-containers created by hand that have not started. A second call does nothing.
    void ResolveRoots();
    bool IsStarted() const { return started_; }

    // The scene (and object) a context gives its container: components are searched there and new
    // game objects created there. A child inherits its parent's.
    void SetContext(Scene scene, Transform* transform);
    Scene ContextScene() const;
    Transform* ContextTransform() const;

    // ---- Used by the binders, kernels and contexts.
    std::shared_ptr<BindStatement> StartBinding();
    // Completes the statement whose binder chain just ended.
    void CompleteBinding(const std::shared_ptr<BindStatement>& statement);
    // Forgets a statement whose chain was left by an exception.
    void AbandonBinding(const std::shared_ptr<BindStatement>& statement) noexcept;
    void FlushBindings();
    bool HasBinding(const BindingId& id, InjectSources sources = InjectSources::Any) const;
    // Single match: this container first, then the parents. None: empty when optional, else throws.
    Instance ResolveInstance(const BindingId& id, bool optional);
    Instance ResolveLocalInstance(const BindingId& id, bool optional);
    // Every match in binding order: this container's first, then its parents' (for Any).
    std::vector<Instance> ResolveAllInstances(const BindingId& id, InjectSources sources);
    using Decorator = std::function<Instance(DiContainer& owner, const Instance& inner)>;
    // Decorators of one contract apply in the order added: the first wraps the bound object.
    void AddDecorator(TypeId contract, Decorator decorator);
    void KeepAlive(std::shared_ptr<void> object);
    // Finds or creates the root object named `name` in the context scene (under the context object
    // when there is one).
    Transform& TransformGroup(const std::string& name);
    static std::uint64_t NextStamp();

    // Checks used when handing an instance to a parameter.
    static void RequirePlain(const Instance& instance, const BindingId& id);
    static void RequireComponent(const Instance& instance, const BindingId& id);

private:
    void Finalize(const std::shared_ptr<BindStatement>& statement);
    void LocalMatches(const BindingId& id, std::vector<BindStatement*>& out) const;
    Instance InstanceFor(BindStatement& statement, TypeId contract);
    Instance ProduceConcrete(BindStatement& statement);
    Instance Decorate(BindStatement& statement, TypeId contract, Instance instance);
    std::shared_ptr<DiContainer> LockParent() const;

    std::weak_ptr<DiContainer> parent_;
    bool hasParent_ = false;
    std::vector<std::weak_ptr<DiContainer>> children_;
    std::vector<std::shared_ptr<BindStatement>> statements_;
    std::unordered_map<BindingId, std::vector<std::shared_ptr<BindStatement>>> byId_;
    std::unordered_set<TypeId> singles_;
    std::unordered_map<TypeId, std::vector<Decorator>> decorators_;
    std::shared_ptr<BindStatement> pending_;
    std::vector<std::shared_ptr<void>> keptAlive_;
    bool started_ = false;
    bool hasContext_ = false;
    Scene contextScene_;
    Ref<Transform> contextTransform_;
};

} // namespace Engine::DI

// The binders and construction helpers, in dependency order.
#include "engine/di/ConcreteBinder.h"
#include "engine/di/Construction.h"
#include "engine/di/DecoratorBinder.h"
#include "engine/di/FactoryBinder.h"
#include "engine/di/Interfaces.h"
#include "engine/di/MemoryPoolBinder.h"
#include "engine/di/Sources.h"
#include "engine/di/SubContainerBinder.h"

namespace Engine::DI {

template <class T, bool self>
struct InterfaceBinding {
    template <class List>
    struct Starter;
    template <class... C>
    struct Starter<Detail::TypeList<C...>> {
        static auto Start(DiContainer& container) {
            static_assert(sizeof...(C) > 0,
                          "this class lists no interfaces (using Interfaces = DI::Interfaces<...>) "
                          "and implements no kernel hook");
            return container.template Bind<C...>().template To<T>();
        }
    };
    static auto Start(DiContainer& container) {
        return Starter<typename Detail::ContractList<T, self>::type>::Start(container);
    }
};

template <class... TContracts>
ConcreteBinder<FirstOf<TContracts...>, TContracts...> DiContainer::Bind() {
    static_assert(sizeof...(TContracts) > 0, "Bind needs at least one contract type");
    return ConcreteBinder<FirstOf<TContracts...>, TContracts...>(*this, StartBinding());
}

template <class T>
auto DiContainer::BindInterfacesTo() {
    return InterfaceBinding<T, false>::Start(*this);
}

template <class T>
auto DiContainer::BindInterfacesAndSelfTo() {
    return InterfaceBinding<T, true>::Start(*this);
}

template <class T>
auto DiContainer::BindInstance(T instance) {
    using Target = typename InstanceTarget<T>::type;
    return Bind<Target>().FromInstance(std::move(instance));
}

template <class TContract>
DecoratorBinder<TContract> DiContainer::Decorate() {
    return DecoratorBinder<TContract>(*this);
}

template <class TValue, class TFactory>
FactoryBinder<TValue, TFactory> DiContainer::BindFactory() {
    return FactoryBinder<TValue, TFactory>(*this, StartBinding());
}

template <class TItem, class TPool>
MemoryPoolBinder<TItem, TPool> DiContainer::BindMemoryPool() {
    return MemoryPoolBinder<TItem, TPool>(*this, StartBinding());
}

template <class TInstaller, class... Args>
void DiContainer::Install(Args&&... args) {
    static_assert(std::is_base_of_v<InstallerBase, TInstaller>, "Install<T> needs an installer class");
    std::shared_ptr<TInstaller> installer;
    if constexpr (HasInjectAlias<TInstaller>)
        installer = Instantiate<TInstaller>(std::forward<Args>(args)...);
    else
        installer = std::make_shared<TInstaller>(std::forward<Args>(args)...);
    KeepAlive(installer);
    Install(static_cast<InstallerBase&>(*installer));
}

template <class Dependency>
Delivered<Dependency> DiContainer::Resolve() {
    return Deliver<Dependency>(*this, nullptr);
}

template <class Dependency, class IdType>
Delivered<Dependency> DiContainer::ResolveId(IdType id) {
    return DeliverWithId<Dependency>(*this, IdValue::Of(id));
}

template <class T>
bool DiContainer::HasBinding() {
    return HasBinding(BindingId{TypeIdOf<T>(), {}});
}

template <class T, class IdType>
bool DiContainer::HasBindingId(IdType id) {
    return HasBinding(BindingId{TypeIdOf<T>(), IdValue::Of(id)});
}

template <class T, class... Args>
std::shared_ptr<T> DiContainer::Instantiate(Args&&... args) {
    ExtraArguments extra;
    (extra.Add(MakeArgument<T>(std::decay_t<Args>(std::forward<Args>(args)))), ...);
    ResolveChain::Frame frame(&extra, TypeIdOf<T>());
    std::shared_ptr<T> object = Construction<T>::New(*this, &extra);
    extra.ThrowIfAnyUnused(TypeIdOf<T>().Name());
    return object;
}

template <class T, class... Args>
T* DiContainer::InstantiateComponent(GameObject& gameObject, Args&&... args) {
    ExtraArguments extra;
    (extra.Add(MakeArgument<T>(std::decay_t<Args>(std::forward<Args>(args)))), ...);
    return Construction<T>::AddComponent(*this, gameObject, &extra);
}

template <class T, class... Args>
T* DiContainer::InstantiateComponentOnNewGameObject(std::string name, Args&&... args) {
    ExtraArguments extra;
    (extra.Add(MakeArgument<T>(std::decay_t<Args>(std::forward<Args>(args)))), ...);
    return Construction<T>::AddComponentOnNewGameObject(*this, std::move(name), nullptr, &extra);
}

} // namespace Engine::DI
