/*
 * Void form of WhenAny: starts every child on one shared state and returns the index of the first
 * to finish.
 */
#include "engine/tasks/WhenAny.h"

#include "engine/core/Exceptions.h"

namespace Engine {

Task<std::size_t> WhenAny(std::vector<Task<void>> tasks) {
    if (tasks.empty())
        throw ArgumentException("WhenAny needs at least one task.", "tasks");
    auto state = std::make_shared<WhenAnyState<void>>();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        WhenAnyState<void>::RunChild(std::move(tasks[i]), state, i);
    co_await TaskJoinAwaiter(state);
    // Throws instead when the first task to end failed.
    co_return state->WinnerIndex();
}

} // namespace Engine
