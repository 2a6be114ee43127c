#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskJoinAwaiter.h"
#include "engine/tasks/WhenAnyState.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// Runs every task and ends as soon as the first one does: with its index (and value), or with its
// exception when it failed. All of them start; the others keep running on their own, as with WhenAll:
// cancel them through their token when they should stop. An empty list throws ArgumentException when
// awaited.
//
//   std::pair<std::size_t, int> first = co_await WhenAny(std::move(loads));   // not into a structured
//   binding
template <class T>
requires(!std::is_void_v<T>) Task<std::pair<std::size_t, T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty())
        throw ArgumentException("WhenAny needs at least one task.", "tasks");
    auto state = std::make_shared<WhenAnyState<T>>();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        WhenAnyState<T>::RunChild(std::move(tasks[i]), state, i);
    co_await TaskJoinAwaiter(state);
    const std::size_t index = state->WinnerIndex();
    co_return std::pair<std::size_t, T>(index, state->TakeValue());
}

// The index of the first task to end.
Task<std::size_t> WhenAny(std::vector<Task<void>> tasks);

template <class T, class... Rest>
requires(std::same_as<Rest, Task<T>>&&...) auto WhenAny(Task<T> first, Rest... rest) {
    std::vector<Task<T>> tasks;
    tasks.reserve(1 + sizeof...(Rest));
    tasks.push_back(std::move(first));
    (tasks.push_back(std::move(rest)), ...);
    return WhenAny(std::move(tasks));
}

} // namespace Engine
