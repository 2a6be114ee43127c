#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskJoinAwaiter.h"
#include "engine/tasks/WhenAllState.h"

#include <concepts>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

// Runs every task (all start when the WhenAll is first awaited) and ends with their values in task
// order, or with the first failure as soon as it happens. The other tasks then keep running on their own;
// their values are dropped, and a later failure of theirs goes to the unobserved-failure handler
// (a cancellation quietly). Destroying the awaiting frame early leaves them running the same way.
//
//   std::vector<Task<int>> loads;
//   loads.push_back(Load(1, token));
//   loads.push_back(Load(2, token));
//   std::vector<int> sizes = co_await WhenAll(std::move(loads));
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    if (tasks.empty())
        co_return std::vector<T>();
    auto state = std::make_shared<WhenAllState<T>>(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        WhenAllState<T>::RunChild(std::move(tasks[i]), state, i);
    co_await TaskJoinAwaiter(state);
    co_return state->TakeResults();
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

// WhenAll(a, b, c) for tasks of one type.
template <class T, class... Rest>
requires(std::same_as<Rest, Task<T>>&&...) auto WhenAll(Task<T> first, Rest... rest) {
    std::vector<Task<T>> tasks;
    tasks.reserve(1 + sizeof...(Rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAll(std::move(tasks));
}

} // namespace Engine
