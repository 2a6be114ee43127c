#pragma once

#include "engine/di/PoolExpandMethod.h"

#include <limits>

namespace Engine::DI {

// initialSize items are made when the pool is created; at most maxSize free items are kept (a
// despawned item beyond that is destroyed).
struct MemoryPoolSettings {
    int initialSize = 0;
    int maxSize = std::numeric_limits<int>::max();
    PoolExpandMethod expandMethod = PoolExpandMethod::OneAtATime;
};

} // namespace Engine::DI
