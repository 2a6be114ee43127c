/*
 * Lets the first of several tasks decide the outcome for one waiter. Each RunChild coroutine
 * reports its task's end to Succeeded or Failed; the first report is stored and finishes the join,
 * and later ones find it unobserved. The waiter then reads the index, and the value if it wants
 * one.
 */
#pragma once

#include "engine/tasks/DetachedTask.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskJoin.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace Engine {

// The shared state of one WhenAny: the first task to finish decides.
template <class T>
class WhenAnyState final : public TaskJoin {
public:
    using Storage = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    static DetachedTask RunChild(Task<T> task, std::shared_ptr<WhenAnyState> state, std::size_t index) {
        const ChildLease lease(*state);
        std::optional<Storage> value;
        std::exception_ptr failure;
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                value.emplace();
            } else {
                value.emplace(co_await std::move(task));
            }
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            state->Failed(std::move(failure));
        else
            state->Succeeded(index, std::move(*value));
    }

    // Rethrows the winner's failure.
    std::size_t WinnerIndex() const {
        if (failure_)
            std::rethrow_exception(failure_);
        return *winner_;
    }
    Storage TakeValue() {
        // Called for its rethrow: after a deciding failure value_ is empty.
        WinnerIndex();
        // Moves the value out, so it can be taken only once.
        return std::move(*value_);
    }

private:
    void Succeeded(std::size_t index, Storage value) {
        // If task 2 ends and then task 0, the second report stops here and 2 stays the winner.
        if (IsUnobserved())
            return;
        winner_ = index;
        value_.emplace(std::move(value));
        Finish();
    }
    void Failed(std::exception_ptr failure) {
        if (IsUnobserved()) {
            ReportLateFailure(std::move(failure));
            return;
        }
        // A failure decides the outcome as a success does, but leaves winner_ empty, so
        // WinnerIndex must check failure_ first.
        failure_ = std::move(failure);
        Finish();
    }

    std::optional<std::size_t> winner_;
    std::optional<Storage> value_;
    std::exception_ptr failure_;
};

} // namespace Engine
