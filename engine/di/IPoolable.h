#pragma once

#include "engine/di/IMemoryPool.h"

namespace Engine::DI {

// An item of a PoolableMemoryPool: told when it is handed out (with the spawn arguments and its pool,
// which it keeps to return itself: `pool.Despawn(this)`) and when it is returned.
template <class... TParams>
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned(TParams... params, IMemoryPool& pool) = 0;
    virtual void OnDespawned() = 0;
};

} // namespace Engine::DI
