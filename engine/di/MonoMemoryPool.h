#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/di/MemoryPool.h"

#include <type_traits>

namespace Engine::DI {

// A pool of components (TItem is T*) whose game objects are inactive while the item is free and
// active while it is spawned.
template <class TItem, class... TParams>
class MonoMemoryPool : public MemoryPool<TItem, TParams...> {
    static_assert(std::is_pointer_v<TItem>, "a MonoMemoryPool holds components: MonoMemoryPool<T*, ...>");

public:
    using Item = TItem;
    using Value = ProductValue<TItem>;

protected:
    void OnCreated(Item item) override { SetActive(item, false); }
    void OnSpawned(Item item) override { SetActive(item, true); }
    void OnDespawned(Item item) override { SetActive(item, false); }

private:
    static void SetActive(Item item, bool active) {
        Ref<Value> alive(item);
        if (alive)
            item->gameObject().SetActive(active);
    }
};

} // namespace Engine::DI
