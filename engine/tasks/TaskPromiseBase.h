#pragma once

#include "engine/tasks/TaskRoot.h"

#include <coroutine>
#include <exception>

namespace Engine {

// What every Task<T> promise shares: the coroutine that awaits it, the exception it ended with, and the
// TaskRoot it runs under (null for held tasks).
//
// An awaited task is started by a nested call from the awaiter and, when it ends during that call, the
// awaiting coroutine simply goes on (await_suspend returns false). Only a task that ends later, after
// it suspended, resumes its awaiter by symmetric transfer. g++ does not turn symmetric transfer into a
// tail call at -O0 or under AddressSanitizer, so a loop awaiting many tasks that end at once would
// otherwise grow the stack with every iteration.
class TaskPromiseBase {
public:
    class FinalAwaiter {
    public:
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            TaskPromiseBase& promise = finished.promise();
            if (promise.startingInline_) {
                promise.finishedInline_ = true;
                return std::noop_coroutine();
            }
            if (promise.continuation_)
                return promise.continuation_;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { exception_ = std::current_exception(); }

    TaskRoot* Root() const { return root_; }

    // Awaiter side.
    bool HasContinuation() const { return static_cast<bool>(continuation_); }
    void SetContinuation(std::coroutine_handle<> continuation, TaskRoot* root) {
        continuation_ = continuation;
        root_ = root;
    }
    // Runs the task until it first suspends or ends; true when it ended.
    bool StartInline(std::coroutine_handle<> self) {
        startingInline_ = true;
        self.resume();
        startingInline_ = false;
        return finishedInline_;
    }
    const std::exception_ptr& Exception() const { return exception_; }
    void RethrowIfFailed() const {
        if (exception_)
            std::rethrow_exception(exception_);
    }

private:
    std::coroutine_handle<> continuation_;
    std::exception_ptr exception_;
    TaskRoot* root_ = nullptr;
    bool startingInline_ = false;
    bool finishedInline_ = false;
};

} // namespace Engine
