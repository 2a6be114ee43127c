// Part of the container: include "engine/di/DiContainer.h" (which includes this file in order).
// The guard comes after that include so the file is always read in the container's order.
#include "engine/di/DiContainer.h"

#ifndef ENGINE_DI_CONCRETEBINDER_H
#define ENGINE_DI_CONCRETEBINDER_H
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/BinderBase.h"
#include "engine/di/Sources.h"
#include "engine/di/SubContainerCreator.h"

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::DI {

// Whether a binding of C can fall back to `new C` when it names no source.
template <class C>
concept NewConstructible = !std::is_abstract_v<C> && !std::is_base_of_v<Object, C> &&
                           (HasInjectAlias<C> || std::is_default_constructible_v<C>);

// The fluent binder returned by Bind<TContracts...>(): contracts, then the concrete type (To<T>), the
// source (From...), the scope (As...) and the options, in that order by convention. Every call returns
// the binder for the next call; the binding completes at the end of the statement.
template <class TConcrete, class... TContracts>
class ConcreteBinder : public BinderBase {
public:
    ConcreteBinder(DiContainer& container, std::shared_ptr<BindStatement> statement)
        : BinderBase(container, std::move(statement)) {
        Configure();
    }
    explicit ConcreteBinder(BinderBase&& other) : BinderBase(std::move(other)) { Configure(); }
    ConcreteBinder(ConcreteBinder&& other) noexcept = default;

    template <class IdType>
    ConcreteBinder WithId(IdType id) {
        Statement().id = IdValue::Of(id);
        return Next();
    }

    template <class TTo>
    ConcreteBinder<TTo, TContracts...> To() {
        const BindStatement& statement = Statement();
        if (statement.kind != SourceKind::None && !statement.defaultSource)
            throw InvalidOperationException("To<T>() must come before the source of the binding of " +
                                            statement.ContractNames() + ".");
        return ConcreteBinder<TTo, TContracts...>(static_cast<BinderBase&&>(*this));
    }

    ConcreteBinder FromNew() {
        static_assert(NewConstructible<TConcrete>,
                      "FromNew needs a concrete plain class with an Inject alias or a default constructor");
        RequireConsistent();
        Statement().SetSource(SourceKind::New, Sources::New<TConcrete>());
        return Next();
    }

    // A plain object, kept alive by the container.
    template <class X>
    ConcreteBinder FromInstance(std::shared_ptr<X> instance) {
        if (!instance)
            throw ArgumentNullException("instance");
        RequireConsistent();
        Statement().SetSource(SourceKind::Instance,
                              Sources::Given(MakeInstance<TConcrete>(std::move(instance))));
        return Next();
    }
    // A component (or other engine object), owned by its game object.
    template <class X>
    ConcreteBinder FromInstance(X* instance) {
        if (instance == nullptr)
            throw ArgumentNullException("instance");
        RequireConsistent();
        Statement().SetSource(SourceKind::Instance, Sources::Given(MakeInstance<TConcrete>(instance)));
        return Next();
    }
    template <class X>
    ConcreteBinder FromInstance(Ref<X> instance) {
        return FromInstance(instance.Get());
    }
    // A value, copied into the container and handed out by copy.
    template <class V>
    requires std::same_as<std::remove_cvref_t<V>, TConcrete> ConcreteBinder FromInstance(V&& value) {
        RequireConsistent();
        Statement().SetSource(SourceKind::Instance,
                              Sources::Given(MakeInstance<TConcrete>(std::forward<V>(value))));
        return Next();
    }

    // `method()` or `method(DiContainer&)` returning std::shared_ptr<X>, X*, Ref<X> or a value.
    template <class F>
    ConcreteBinder FromMethod(F method) {
        RequireConsistent();
        Statement().SetSource(SourceKind::Method, Sources::Method<TConcrete>(std::move(method)));
        return Next();
    }

    // What the container (or a parent) resolves for the concrete type (under `id`).
    ConcreteBinder FromResolve() {
        RequireConsistent();
        Statement().SetSource(SourceKind::Resolve, Sources::Resolve<TConcrete>({}));
        return Next();
    }
    template <class IdType>
    ConcreteBinder FromResolve(IdType id) {
        RequireConsistent();
        Statement().SetSource(SourceKind::Resolve, Sources::Resolve<TConcrete>(IdValue::Of(id)));
        return Next();
    }

    // The first component of the concrete type in the context's scene, inactive objects included
    // unless told otherwise.
    ConcreteBinder FromComponentInHierarchy(bool includeInactive = true) {
        RequireConsistent();
        Statement().SetSource(SourceKind::ComponentInHierarchy,
                              Sources::ComponentInHierarchy<TConcrete>(includeInactive));
        return Next();
    }

    // A new component on a new game object in the context's scene (named after the type unless
    // WithGameObjectName says otherwise), injected before its Awake.
    ConcreteBinder FromNewComponentOnNewGameObject() {
        RequireConsistent();
        Statement().SetSource(SourceKind::NewComponentOnNewGameObject,
                              Sources::NewComponentOnNewGameObject<TConcrete>());
        return Next();
    }
    ConcreteBinder WithGameObjectName(std::string name) {
        Statement().gameObjectName = std::move(name);
        return Next();
    }
    ConcreteBinder UnderTransform(Transform* parent) {
        if (parent == nullptr)
            throw ArgumentNullException("parent");
        Statement().parentTransform = parent;
        return Next();
    }
    ConcreteBinder UnderTransformGroup(std::string group) {
        Statement().transformGroup = std::move(group);
        return Next();
    }

    // Resolves the concrete type inside a child container: ByMethod, ByInstaller or ByInstance.
    SubContainerBinder<TConcrete, TContracts...> FromSubContainerResolve() {
        Statement();
        return SubContainerBinder<TConcrete, TContracts...>(static_cast<BinderBase&&>(*this));
    }
    // Internal: the source for a given child container creator.
    ConcreteBinder FromSubContainer(std::shared_ptr<SubContainerCreator> creator) {
        BindStatement& statement = Statement();
        RequireConsistent();
        statement.SetSource(SourceKind::SubContainer, Sources::SubContainer<TConcrete>(creator));
        statement.onRegistered = [creator](DiContainer& owner, BindStatement& registered) {
            if (registered.withKernel)
                ExportKernel(owner, creator);
        };
        return Next();
    }
    // For a sub-container binding: binds a kernel in the child and its hooks in this container, right
    // after this binding, so the child's initializables, tickables and disposables run.
    ConcreteBinder WithKernel() {
        Statement().withKernel = true;
        return Next();
    }

    ConcreteBinder AsSingle() { return WithScope(ScopeType::Single); }
    ConcreteBinder AsCached() { return WithScope(ScopeType::Cached); }
    ConcreteBinder AsTransient() { return WithScope(ScopeType::Transient); }

    // Extra constructor (or Construct) arguments, matched to parameters by type.
    template <class... Args>
    ConcreteBinder WithArguments(Args&&... args) {
        BindStatement& statement = Statement();
        (statement.arguments.Add(MakeArgument<TConcrete>(std::decay_t<Args>(std::forward<Args>(args)))), ...);
        return Next();
    }

    // Created when the container starts rather than on first request.
    ConcreteBinder NonLazy() {
        Statement().nonLazy = true;
        return Next();
    }
    ConcreteBinder Lazy() {
        Statement().nonLazy = false;
        return Next();
    }
    // Binds only the contracts that this container and its parents do not bind yet.
    ConcreteBinder IfNotBound() {
        Statement().ifNotBound = true;
        return Next();
    }

private:
    ConcreteBinder Next() { return ConcreteBinder(std::move(*this)); }

    ConcreteBinder WithScope(ScopeType scope) {
        BindStatement& statement = Statement();
        if (statement.scope != ScopeType::Unset && statement.scope != scope)
            throw InvalidOperationException("The binding of " + statement.ContractNames() +
                                            " already has a scope.");
        statement.scope = scope;
        return Next();
    }

    // Until To<T>() names a type deriving from every contract (Bind<IA, IB>()), the binding has no
    // concrete type and every source is refused at compile time.
    static constexpr bool Consistent = (std::is_convertible_v<TConcrete*, TContracts*> && ...);

    void Configure() {
        BindStatement& statement = Statement();
        statement.concrete = TypeIdOf<TConcrete>();
        statement.contracts.clear();
        (AddContract<TContracts>(statement), ...);
        if (statement.kind == SourceKind::None || statement.defaultSource) {
            if constexpr (Consistent && NewConstructible<TConcrete>) {
                statement.kind = SourceKind::New;
                statement.source = Sources::New<TConcrete>();
                statement.defaultSource = true;
            } else {
                statement.kind = SourceKind::None;
                statement.source = nullptr;
                statement.defaultSource = false;
            }
        }
    }

    template <class K>
    static void AddContract(BindStatement& statement) {
        if (statement.FindContract(TypeIdOf<K>()) != nullptr)
            return;
        if constexpr (Consistent)
            statement.contracts.push_back({TypeIdOf<K>(), &CastInstance<TConcrete, K>});
        else
            statement.contracts.push_back({TypeIdOf<K>(), nullptr});
    }

    static void RequireConsistent() {
        static_assert(Consistent, "name a concrete type deriving from every contract with To<T>() first");
    }

    static void ExportKernel(DiContainer& owner, const std::shared_ptr<SubContainerCreator>& creator);
};

} // namespace Engine::DI

#include "engine/di/Kernel.h"
#include "engine/di/SubContainerBinder.h"

template <class TConcrete, class... TContracts>
void Engine::DI::ConcreteBinder<TConcrete, TContracts...>::ExportKernel(
    DiContainer& owner, const std::shared_ptr<SubContainerCreator>& creator) {
    creator->AddKernel();
    owner.Bind<IInitializable, ITickable, ILateTickable, IFixedTickable, Engine::IDisposable>()
        .template To<Kernel>()
        .FromSubContainer(creator)
        .AsCached();
}

#endif
