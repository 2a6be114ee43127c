// Part of the container: include "engine/di/DiContainer.h" (which includes this file in order).
// The guard comes after that include so the file is always read in the container's order.
#include "engine/di/DiContainer.h"

#ifndef ENGINE_DI_MEMORYPOOLBINDER_H
#define ENGINE_DI_MEMORYPOOLBINDER_H

#include "engine/core/Exceptions.h"
#include "engine/di/BinderBase.h"
#include "engine/di/ContainerLock.h"
#include "engine/di/CreationPlace.h"
#include "engine/di/FactoryBinder.h"
#include "engine/di/MemoryPoolSettings.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Engine::DI {

// BindMemoryPool<TItem, TPool>(): binds TPool (a MemoryPool<Product, TParams...> subclass, made through
// the container so its constructor may take dependencies), cached. Its items are new objects through
// the container (components on new game objects), clones of a template, or what a method returns.
//
//   Container().BindMemoryPool<AudioSource, SfxSourcePool>()
//       .FromNewComponentOnNewGameObject().UnderTransformGroup("Pools/OBEKSourcePool");
//   Container().BindMemoryPool<AudioSource, MusicSourcePool>().WithMaxSize(2);
template <class TItem, class TPool>
class MemoryPoolBinder : public BinderBase {
    using Item = typename TPool::Item;
    using Maker = std::function<Item(DiContainer&)>;

    // Shared by the binder and the source lambda stored in the statement, so options set by later
    // calls in the chain are still seen when the pool is built.
    struct State {
        MemoryPoolSettings settings;
        // Held by its own pointer so the default maker can capture the place alone. A maker that
        // captured State, which owns the maker, would form a cycle that is never freed.
        std::shared_ptr<CreationPlace> place = std::make_shared<CreationPlace>();
        Maker make;
    };

public:
    // Fills the statement with usable defaults: items from NewItems, the pool type as a contract,
    // cached scope, and a source that builds the pool only when it is run.
    MemoryPoolBinder(DiContainer& container, std::shared_ptr<BindStatement> statement)
        : BinderBase(container, std::move(statement)), state_(std::make_shared<State>()) {
        static_assert(std::is_base_of_v<IMemoryPool, TPool>, "TPool derives MemoryPool<Product, ...>");
        // The maker's result becomes the pool's item as it is, so the two types must be the same:
        // a pool of raw pointers doesn't compile where the product is a std::shared_ptr.
        static_assert(std::is_same_v<Item, FactoryProduct<TItem>>,
                      "TPool is a pool of std::shared_ptr<TItem> (or TItem* for a component)");
        state_->make = NewItems(state_->place);
        BindStatement& s = Statement();
        s.concrete = TypeIdOf<TPool>();
        s.contracts.push_back({TypeIdOf<TPool>(), &CastInstance<TPool, TPool>});
        s.scope = ScopeType::Cached;
        auto state = state_;
        s.SetSource(SourceKind::MemoryPool, [state](DiContainer& owner, BindStatement& statement) {
            // Construction and the unused check work on this copy, not on the statement's own
            // list. An argument the pool's constructor doesn't take makes the build throw instead
            // of being dropped.
            ExtraArguments arguments = statement.arguments;
            std::shared_ptr<TPool> pool = Construction<TPool>::New(owner, &arguments);
            arguments.ThrowIfAnyUnused(TypeIdOf<TPool>().Name());
            // The container caches the pool and the pool keeps the lambda below, so a strong
            // pointer here would make the two keep each other alive.
            std::weak_ptr<DiContainer> weak = owner.weak_from_this();
            // Runs after the pool's constructor has returned, so that constructor can't rely on
            // settings or a maker. The lambda looks up make in the shared state each time an item
            // is wanted.
            pool->Configure(state->settings, [weak, state]() -> Item {
                std::shared_ptr<DiContainer> container = LockContainer(weak);
                return state->make(*container);
            });
            Instance instance;
            instance.shared = std::move(pool);
            return instance;
        });
    }
    // Declaring the move constructor removes the copy constructor, so one binder at a time holds
    // the state.
    MemoryPoolBinder(MemoryPoolBinder&& other) noexcept = default;

    MemoryPoolBinder WithInitialSize(int size) {
        if (size < 0)
            throw ArgumentOutOfRangeException("size");
        Statement();
        state_->settings.initialSize = size;
        return Next();
    }
    // At most `size` free items are kept.
    MemoryPoolBinder WithMaxSize(int size) {
        // Limits free items, not spawned ones: with 2, five may be out at once, and when all
        // return two are kept and three destroyed.
        if (size < 0)
            throw ArgumentOutOfRangeException("size");
        Statement();
        state_->settings.maxSize = size;
        return Next();
    }
    // Exactly `size` items, made at once; Spawn on an empty pool throws PoolExceededFixedSizeException.
    MemoryPoolBinder WithFixedSize(int size) {
        if (size < 0)
            throw ArgumentOutOfRangeException("size");
        Statement();
        // WithFixedSize(5) sets both sizes to 5 and stops growth. These are plain settings, so a
        // later ExpandByDoubling() in the chain turns growth back on.
        state_->settings.initialSize = size;
        state_->settings.maxSize = size;
        state_->settings.expandMethod = PoolExpandMethod::Disabled;
        return Next();
    }
    MemoryPoolBinder ExpandByOneAtATime() { return Expand(PoolExpandMethod::OneAtATime); }
    MemoryPoolBinder ExpandByDoubling() { return Expand(PoolExpandMethod::Doubling); }

    MemoryPoolBinder FromNew() {
        Statement();
        // Puts the default maker back, replacing one set by FromMethod.
        state_->make = NewItems(state_->place);
        return Next();
    }
    MemoryPoolBinder FromNewComponentOnNewGameObject() {
        static_assert(std::is_base_of_v<Component, TItem>,
                      "FromNewComponentOnNewGameObject needs component items");
        return FromNew();
    }
    MemoryPoolBinder FromComponentInNewPrefab(std::shared_ptr<ObjectTemplate> original) {
        if (!original)
            throw ArgumentNullException("original");
        Statement();
        // The maker is left alone: the default one passes the shared place to CreateProduct for
        // each item, so filling in the template is enough. A maker set by FromMethod doesn't look
        // at the place.
        state_->place->original = std::move(original);
        return Next();
    }
    MemoryPoolBinder FromComponentInNewPrefabResource(std::string resourcePath) {
        Statement();
        state_->place->resourcePath = std::move(resourcePath);
        return Next();
    }
    // `method(DiContainer&)` returning a new item.
    template <class F>
    MemoryPoolBinder FromMethod(F method) {
        static_assert(std::is_invocable_r_v<Item, F&, DiContainer&>, "a pool method takes (DiContainer&)");
        Statement();
        // The lambda owns a copy of the method and is mutable, so a functor with its own state,
        // such as a counter, keeps it from one item to the next.
        state_->make = [method](DiContainer& container) mutable -> Item {
            return method(container);
        };
        return Next();
    }
    MemoryPoolBinder WithGameObjectName(std::string name) {
        Statement();
        state_->place->gameObjectName = std::move(name);
        return Next();
    }
    MemoryPoolBinder UnderTransform(Transform* parent) {
        if (parent == nullptr)
            throw ArgumentNullException("parent");
        Statement();
        state_->place->parent = parent;
        return Next();
    }
    MemoryPoolBinder UnderTransformGroup(std::string group) {
        Statement();
        state_->place->transformGroup = std::move(group);
        return Next();
    }
    template <class IdType>
    MemoryPoolBinder WithId(IdType id) {
        Statement().id = IdValue::Of(id);
        return Next();
    }
    // Arguments for the pool class's own constructor.
    template <class... Args>
    MemoryPoolBinder WithArguments(Args&&... args) {
        // Each argument is decayed to a value first: an lvalue is copied, an rvalue moved.
        // Repeated calls add to the list.
        BindStatement& s = Statement();
        (s.arguments.Add(MakeArgument<TPool>(std::decay_t<Args>(std::forward<Args>(args)))), ...);
        return Next();
    }
    MemoryPoolBinder AsSingle() {
        Statement().scope = ScopeType::Single;
        return Next();
    }
    MemoryPoolBinder AsCached() {
        Statement().scope = ScopeType::Cached;
        return Next();
    }
    MemoryPoolBinder NonLazy() {
        Statement().nonLazy = true;
        return Next();
    }

private:
    // Moves this binder into the returned one and leaves state_ null here, so a chain must go on
    // from the returned binder.
    MemoryPoolBinder Next() { return MemoryPoolBinder(std::move(*this)); }
    MemoryPoolBinder Expand(PoolExpandMethod method) {
        Statement();
        state_->settings.expandMethod = method;
        return Next();
    }
    static Maker NewItems(std::shared_ptr<CreationPlace> place) {
        return [place](DiContainer& container) -> Item {
            // Items get no extra arguments: WithArguments feeds the pool's constructor, not
            // theirs.
            ExtraArguments none;
            return Detail::CreateProduct<TItem>(container, *place, &none);
        };
    }

    std::shared_ptr<State> state_;
};

} // namespace Engine::DI

#endif
