#pragma once

#include "engine/core/Exceptions.h"
#include "engine/tasks/Task.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace Engine {

// A started task held by plain code: a DI initializable, a test, a component that wants to poll its
// work. The task runs at construction until its first suspension; afterwards the frame loop drives it.
//
//   TaskHandle<int> handle = Start(LoadLevel(3, token));
//   runtime.RunFrames(10, 0.1);
//   if (handle.IsCompletedSuccessfully()) use(handle.Result());
//
// Move-only. Destroying (or disposing) the handle of an unfinished task destroys its suspended frames,
// however deep; the waits they were in never resume. Do not destroy the handle from inside the task.
template <class T = void>
class TaskHandle {
public:
    TaskHandle() = default;
    // Throws InvalidOperationException for an empty task or one already awaited elsewhere.
    explicit TaskHandle(Task<T> task) : task_(std::move(task)) {
        if (!task_.handle_)
            throw InvalidOperationException("Cannot start an empty task.");
        if (task_.handle_.done())
            return;
        if (task_.handle_.promise().HasContinuation())
            throw InvalidOperationException("The task is already awaited by another coroutine.");
        task_.handle_.resume();
    }

    // False for a default, moved-from or disposed handle.
    bool IsValid() const { return task_.IsValid(); }
    bool IsCompleted() const { return task_.IsCompleted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !Exception(); }
    // Ended with an exception other than OperationCanceledException.
    bool IsFaulted() const { return Exception() && !IsCanceled(); }
    // Ended with OperationCanceledException (or a type derived from it).
    bool IsCanceled() const {
        const std::exception_ptr& exception = Exception();
        if (!exception)
            return false;
        try {
            std::rethrow_exception(exception);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    // The exception the task ended with; null while it runs or when it succeeded.
    std::exception_ptr Exception() const {
        if (!IsCompleted())
            return nullptr;
        return task_.handle_.promise().Exception();
    }

    // The value (T&; nothing for void). Rethrows the task's exception; throws InvalidOperationException
    // while the task has not completed.
    decltype(auto) Result() {
        if (!IsCompleted())
            throw InvalidOperationException("The task has not completed yet.");
        if constexpr (std::is_void_v<T>)
            task_.handle_.promise().Value();
        else
            return static_cast<T&>(task_.handle_.promise().Value());
    }

    // Destroys the task (and its suspended frames when unfinished). Safe to call twice.
    void Dispose() { task_ = Task<T>(); }

private:
    Task<T> task_;
};

// Starts `task` and returns the handle that owns it.
template <class T>
TaskHandle<T> Start(Task<T> task) {
    return TaskHandle<T>(std::move(task));
}

} // namespace Engine
