#pragma once

namespace Engine::DI {

// What an empty pool does on Spawn: make one item, double its size, or fail.
enum class PoolExpandMethod { OneAtATime, Doubling, Disabled };

} // namespace Engine::DI
