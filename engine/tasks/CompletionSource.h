#pragma once

#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/tasks/CompletionSourceAwaiter.h"
#include "engine/tasks/CompletionSourceState.h"
#include "engine/tasks/Task.h"

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

// A task completed by hand: callbacks, events and engine facilities turn into awaitable work.
//
//   CompletionSource<int> picked;
//   auto subscription = window.onPick.Subscribe([picked](int index) mutable { picked.TrySetResult(index); });
//   int index = co_await picked.Task();
//
// The first TrySet* wins and resumes every waiting coroutine synchronously, in the order they began to
// wait; later ones return false. Task() may be called any number of times; each task, awaited, gets its
// own copy of the value (so T must be copyable), or the exception, or TaskCanceledException after
// TrySetCanceled. A task awaited after completion continues at once.
//
// Copies are handles to one source. When the last handle goes while the source is still pending, the
// source is cancelled, so nothing waits forever on a result that can no longer come: at once when no one
// waits yet, else at the next Update (never inside the destructor, where resuming the waiters could touch
// an owner that is being destroyed). If the engine stops before that Update, forgotten work among the
// waiters is destroyed unresumed, like any forgotten work still suspended then.
template <class T = void>
class CompletionSource {
    static_assert(std::is_void_v<T> || std::is_copy_constructible_v<T>,
                  "every awaiter of a CompletionSource gets a copy of its value: T must be copyable");

public:
    using State = CompletionSourceState<T>;

    CompletionSource() : state_(std::make_shared<State>()) { ++state_->producers; }
    CompletionSource(const CompletionSource& other) : state_(other.state_) {
        if (state_)
            ++state_->producers;
    }
    CompletionSource(CompletionSource&& other) noexcept : state_(std::move(other.state_)) {}
    CompletionSource& operator=(CompletionSource other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~CompletionSource() { Release(); }

    bool TrySetResult() requires std::is_void_v<T> { return state_ && state_->TrySucceed(); }
    template <class U = T>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U&&>) bool TrySetResult(U&& value) {
        return state_ && state_->TrySucceed(std::forward<U>(value));
    }
    // Throws ArgumentNullException for a null exception.
    bool TrySetException(std::exception_ptr exception) {
        if (!exception)
            throw ArgumentNullException("exception");
        return state_ && state_->TryFail(std::move(exception), State::Status::Faulted);
    }
    bool TrySetCanceled() {
        return state_ &&
               state_->TryFail(std::make_exception_ptr(TaskCanceledException()), State::Status::Canceled);
    }

    bool IsCompleted() const { return state_ && state_->IsCompleted(); }

    // A task that ends with the source's outcome.
    Engine::Task<T> Task() const {
        if (!state_)
            throw InvalidOperationException("The completion source was moved from.");
        return Await(state_);
    }

private:
    static Engine::Task<T> Await(std::shared_ptr<State> state) {
        if constexpr (std::is_void_v<T>)
            co_await CompletionSourceAwaiter<T>(std::move(state));
        else
            co_return co_await CompletionSourceAwaiter<T>(std::move(state));
    }

    void Release() noexcept {
        std::shared_ptr<State> state = std::move(state_);
        if (!state || --state->producers > 0 || state->IsCompleted())
            return;
        auto abandoned = [] {
            return std::make_exception_ptr(
                TaskCanceledException("The completion source was released without a result."));
        };
        try {
            if (!state->HasWaiters()) {
                state->TryFail(abandoned(), State::Status::Canceled);
                return;
            }
            // Should the loop be cleared before the next Update, the waiters are let go unresumed.
            auto unresumed = std::shared_ptr<State>(state.get(), [state](State*) {
                if (!state->IsCompleted())
                    state->DropWaiters();
            });
            PlayerLoop::AddContinuation(PlayerLoopTiming::Update, [unresumed, abandoned] {
                unresumed->TryFail(abandoned(), State::Status::Canceled);
                return false;
            });
        } catch (...) {
            // Out of memory while releasing: the waiters stay pending.
        }
    }

    std::shared_ptr<State> state_;
};

} // namespace Engine
