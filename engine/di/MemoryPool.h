#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/FactoryProduct.h"
#include "engine/di/IMemoryPool.h"
#include "engine/di/MemoryPoolSettings.h"
#include "engine/di/PoolExceededFixedSizeException.h"
#include "engine/di/TypeId.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::DI {

// A pool of reusable items, bound with BindMemoryPool<TValue, TPool>(). TItem is std::shared_ptr<T>
// for plain objects or T* for components (named so a pool can be declared inside T itself). Spawn takes a
// free item (making more by the expand method when none is free), calls OnSpawned, then Reinitialize with the
// spawn arguments; Despawn calls OnDespawned and keeps the item free, or destroys it when maxSize free
// items are kept already. Component items are destroyed with their game objects.
//
//   class BulletPool : public DI::MemoryPool<std::shared_ptr<Bullet>, Vector3> {
//   protected:
//       void Reinitialize(Vector3 position, std::shared_ptr<Bullet> bullet) override {
//       bullet->Reset(position); }
//   };
//   Container().BindMemoryPool<Bullet, BulletPool>().WithInitialSize(5).WithMaxSize(15);
template <class TItem, class... TParams>
class MemoryPool : public IMemoryPool {
public:
    using Item = TItem;
    using Value = ProductValue<TItem>;
    using Creator = std::function<Item()>;

    ~MemoryPool() override = default;

    Item Spawn(TParams... params) {
        Item item = Take();
        OnSpawned(item);
        Reinitialize(params..., item);
        return item;
    }

    void Despawn(Item item) {
        const void* address = IMemoryPool::AddressOf(ToPointer(item));
        auto found = active_.find(address);
        if (found == active_.end())
            throw InvalidOperationException("An item was returned to the pool of '" +
                                            std::string(TypeIdOf<Value>().Name()) +
                                            "' that it did not hand out or that was returned already.");
        active_.erase(found);
        OnDespawned(item);
        if (static_cast<int>(inactive_.size()) < settings_.maxSize)
            inactive_.push_back(std::move(item));
        else
            Destroy(std::move(item));
    }

    int NumTotal() const override { return NumActive() + NumInactive(); }
    int NumActive() const override { return static_cast<int>(active_.size()); }
    int NumInactive() const override { return static_cast<int>(inactive_.size()); }

    void Resize(int desiredInactive) override {
        if (desiredInactive < 0)
            throw ArgumentOutOfRangeException("desiredInactive");
        while (static_cast<int>(inactive_.size()) > desiredInactive) {
            Item item = std::move(inactive_.back());
            inactive_.pop_back();
            Destroy(std::move(item));
        }
        while (static_cast<int>(inactive_.size()) < desiredInactive)
            inactive_.push_back(Make());
    }
    void ExpandBy(int count) override { Resize(NumInactive() + std::max(0, count)); }
    void ShrinkBy(int count) override { Resize(std::max(0, NumInactive() - std::max(0, count))); }
    void Clear() override { Resize(0); }

    const MemoryPoolSettings& Settings() const { return settings_; }

    // Container side: how items are made, then the initial items.
    void Configure(MemoryPoolSettings settings, Creator creator) {
        settings_ = settings;
        creator_ = std::move(creator);
        Resize(std::max(0, settings_.initialSize));
    }

protected:
    virtual void OnCreated(Item item) { (void)item; }
    virtual void OnDestroyed(Item item) { (void)item; }
    virtual void OnSpawned(Item item) { (void)item; }
    virtual void OnDespawned(Item item) { (void)item; }
    virtual void Reinitialize(TParams... params, Item item) {
        ((void)params, ...);
        (void)item;
    }

    void DespawnAddress(const void* address) override {
        auto found = active_.find(address);
        if (found == active_.end())
            throw InvalidOperationException("An item was returned to the pool of '" +
                                            std::string(TypeIdOf<Value>().Name()) +
                                            "' that it did not hand out or that was returned already.");
        Despawn(found->second);
    }

private:
    static Value* ToPointer(const Item& item) { return ProductTraits<Item>::Pointer(item); }

    Item Make() {
        if (!creator_)
            throw InvalidOperationException("This pool was not bound with BindMemoryPool.");
        Item item = creator_();
        if (ToPointer(item) == nullptr)
            throw InvalidOperationException("The pool of '" + std::string(TypeIdOf<Value>().Name()) +
                                            "' made no item.");
        OnCreated(item);
        return item;
    }

    Item Take() {
        if (inactive_.empty()) {
            switch (settings_.expandMethod) {
            case PoolExpandMethod::Disabled:
                throw PoolExceededFixedSizeException("The pool of '" + std::string(TypeIdOf<Value>().Name()) +
                                                     "' has a fixed size of " + std::to_string(NumTotal()) +
                                                     " and no free item.");
            case PoolExpandMethod::Doubling:
                ExpandBy(std::max(1, NumTotal()));
                break;
            case PoolExpandMethod::OneAtATime:
                ExpandBy(1);
                break;
            }
        }
        Item item = std::move(inactive_.back());
        inactive_.pop_back();
        active_.emplace(IMemoryPool::AddressOf(ToPointer(item)), item);
        return item;
    }

    void Destroy(Item item) {
        OnDestroyed(item);
        if constexpr (std::is_pointer_v<Item>) {
            Ref<Value> alive(item);
            if (alive)
                Object::Destroy(&item->gameObject());
        }
    }

    MemoryPoolSettings settings_;
    Creator creator_;
    std::vector<Item> inactive_;
    std::unordered_map<const void*, Item> active_;
};

} // namespace Engine::DI
