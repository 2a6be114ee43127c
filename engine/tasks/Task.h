#pragma once

// Engine::Task<T>: a lazy, move-only coroutine task.
//
//   Task<int> CountDown(int from, CancellationToken token) {
//       for (int i = from; i > 0; --i)
//           co_await Delay(1000, token);
//       co_return from;
//   }
//   Task<void> Play(CancellationToken token) {
//       int counted = co_await CountDown(3, token);
//       ...
//   }
//   Play(token).Forget();                    // started now; failures go to TaskScheduler
//   TaskHandle<int> handle = Start(CountDown(3, token));   // started now; observed without a coroutine
//
// Nothing runs until the task is awaited, forgotten or started. A task that ends while it starts lets its
// awaiter go on at once; one that ends later resumes its awaiter by symmetric transfer, in the call
// stack of whatever resumed it (see TaskPromiseBase). The task keeps its value or exception until
// it is destroyed; awaiting an lvalue task gives T&, awaiting an rvalue gives T (moved out). Awaiting a
// task that is empty (default, moved from) throws InvalidOperationException; so does awaiting one task
// from two coroutines at once.
//
// Rules for writing coroutines (g++ 12): take parameters by value (or as Ref<T>/shared_ptr); never make a
// capturing lambda a coroutine; never co_await in the same full expression as a capturing lambda, inside
// ?:, or on the right of a structured binding.

#include "engine/core/Exceptions.h"
#include "engine/tasks/DetachedTask.h"
#include "engine/tasks/TaskPromise.h"
#include "engine/tasks/TaskRoot.h"
#include "engine/tasks/TaskScheduler.h"

#include <coroutine>
#include <type_traits>
#include <utility>

namespace Engine {

template <class T>
class TaskHandle;

template <class T = void>
class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "Task<T&> is not supported: return a pointer or Ref<T>");

public:
    using promise_type = TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // False for a default or moved-from task.
    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.done(); }

    auto operator co_await() & noexcept { return Awaiter<false>(handle_); }
    auto operator co_await() && noexcept { return Awaiter<true>(handle_); }

    // Starts the task and lets it run on its own. A failure is handed to
    // TaskScheduler::PublishUnobservedException; an OperationCanceledException ends it quietly.
    void Forget() { RunForgotten(std::move(*this)); }

private:
    template <class>
    friend class TaskHandle;

    template <bool Move>
    class Awaiter {
    public:
        explicit Awaiter(std::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}

        bool await_ready() const noexcept { return !handle_ || handle_.done(); }

        // False (go on at once) when the task ended while starting.
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> awaiting) {
            promise_type& promise = handle_.promise();
            if (promise.HasContinuation())
                throw InvalidOperationException("The task is already awaited by another coroutine.");
            promise.SetContinuation(awaiting, RootOf(awaiting.promise()));
            return !promise.StartInline(handle_);
        }

        decltype(auto) await_resume() {
            if (!handle_)
                throw InvalidOperationException(
                    "The task is empty: it was moved from or never given a coroutine.");
            if constexpr (std::is_void_v<T>)
                handle_.promise().Value();
            else if constexpr (Move)
                return T(std::move(handle_.promise().Value()));
            else
                return static_cast<T&>(handle_.promise().Value());
        }

    private:
        std::coroutine_handle<promise_type> handle_;
    };

    void Reset() noexcept {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }

    static DetachedTask RunForgotten(Task task) {
        try {
            co_await std::move(task);
        } catch (const OperationCanceledException&) {
            // Cancelled work that nobody waits for simply ends.
        } catch (...) {
            TaskScheduler::PublishUnobservedException(std::current_exception());
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

} // namespace Engine
