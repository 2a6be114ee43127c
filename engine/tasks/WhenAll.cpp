/*
 * Void form of WhenAll: starts every child, then waits on their shared state.
 */
#include "engine/tasks/WhenAll.h"

namespace Engine {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    if (tasks.empty())
        co_return;
    auto state = std::make_shared<WhenAllState<void>>(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        WhenAllState<void>::RunChild(std::move(tasks[i]), state, i);
    co_await TaskJoinAwaiter(state);
    // Called for its rethrow; the returned placeholders are dropped.
    state->TakeResults();
}

} // namespace Engine
