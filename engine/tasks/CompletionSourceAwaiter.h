#pragma once

#include "engine/tasks/CompletionSourceState.h"
#include "engine/tasks/Suspension.h"
#include "engine/tasks/TaskRoot.h"

#include <coroutine>
#include <memory>

namespace Engine {

// Waits for a CompletionSource's outcome; continues at once when there already is one.
template <class T>
class CompletionSourceAwaiter {
public:
    explicit CompletionSourceAwaiter(std::shared_ptr<CompletionSourceState<T>> state)
        : state_(std::move(state)) {}
    CompletionSourceAwaiter(const CompletionSourceAwaiter&) = delete;
    CompletionSourceAwaiter& operator=(const CompletionSourceAwaiter&) = delete;
    ~CompletionSourceAwaiter() {
        if (std::shared_ptr<Suspension> suspension = suspension_.lock()) {
            suspension->Detach();
            state_->RemoveWaiter(suspension.get());
        }
    }

    bool await_ready() const noexcept { return state_->IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        auto suspension = std::make_shared<Suspension>(awaiting, RootOf(awaiting.promise()));
        suspension_ = suspension;
        try {
            state_->AddWaiter(suspension);
        } catch (...) {
            // Not suspended after all: the failure goes to the awaiting coroutine, which must not be
            // abandoned.
            suspension->Detach();
            throw;
        }
    }
    T await_resume() const { return state_->Get(); }

private:
    std::shared_ptr<CompletionSourceState<T>> state_;
    std::weak_ptr<Suspension> suspension_;
};

} // namespace Engine
