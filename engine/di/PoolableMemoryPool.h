#pragma once

#include "engine/di/IPoolable.h"
#include "engine/di/MemoryPool.h"

#include <type_traits>

namespace Engine::DI {

// A pool of IPoolable<TParams...> items, which are told of their spawn (with the arguments and this
// pool) and despawn. Factories bound FromPoolableMemoryPool use one.
template <class TItem, class... TParams>
class PoolableMemoryPool : public MemoryPool<TItem, TParams...> {
public:
    using Item = TItem;

protected:
    void OnDespawned(Item item) override { AsPoolable(item).OnDespawned(); }
    void Reinitialize(TParams... params, Item item) override { AsPoolable(item).OnSpawned(params..., *this); }

private:
    static IPoolable<TParams...>& AsPoolable(const Item& item) {
        using Value = ProductValue<TItem>;
        static_assert(std::is_base_of_v<IPoolable<TParams...>, Value>,
                      "items of a PoolableMemoryPool implement IPoolable with the same parameters");
        return *ProductTraits<TItem>::Pointer(item);
    }
};

} // namespace Engine::DI
