/*
 * Carries a coroutine's outcome to its awaiter: return_value fills an optional, and Value rethrows
 * the stored exception or gives access to the result.
 */
#pragma once

#include "engine/tasks/TaskPromiseBase.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T>
class Task;

// The promise of Task<T>: keeps the value the coroutine returned until the awaiter takes it.
template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;

    void return_value(T&& value) { value_.emplace(std::move(value)); }
    void return_value(const T& value) { value_.emplace(value); }
    // Builds the value in place from another type: with T = double, co_return 5 binds U = int and
    // stores 5.0.
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, T> &&
             std::is_constructible_v<T, U&&>) void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
    }

    // The reference points into the promise and dies with the coroutine frame. The failure check
    // comes first because a task that threw before returning left value_ empty.
    T& Value() {
        RethrowIfFailed();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Value() const { RethrowIfFailed(); }
};

} // namespace Engine
