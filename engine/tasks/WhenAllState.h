/*
 * Collects the outcomes of several tasks for one waiter. Each RunChild coroutine awaits its task
 * and reports to Succeeded or Failed, which finish the join on the last value or the first
 * failure. Once the join has finished or the waiter is gone, values are dropped and failures go to
 * ReportLateFailure.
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
#include <vector>

namespace Engine {

// The shared state of one WhenAll: a slot per task, filled as each finishes.
template <class T>
class WhenAllState final : public TaskJoin {
public:
    using Storage = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    // `count` is at least 1.
    explicit WhenAllState(std::size_t count) : results_(count), remaining_(count) {}

    // Runs one task on its own, reporting to `state`.
    static DetachedTask RunChild(Task<T> task, std::shared_ptr<WhenAllState> state, std::size_t index) {
        // The lease only refers to the join. Coroutine parameters outlive locals, so `state` still
        // keeps the join alive when the lease ends.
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

    // The values in task order; rethrows the first failure.
    std::vector<Storage> TakeResults() {
        if (failure_)
            std::rethrow_exception(failure_);
        std::vector<Storage> values;
        values.reserve(results_.size());
        // Every slot is full here: without a failure, the join finishes only when remaining_
        // reaches 0.
        for (std::optional<Storage>& result : results_)
            values.push_back(std::move(*result));
        return values;
    }

private:
    void Succeeded(std::size_t index, Storage value) {
        if (IsUnobserved())
            return;
        results_[index].emplace(std::move(value));
        // Three tasks take this through 2, 1 and 0, in whatever order they end.
        if (--remaining_ == 0)
            Finish();
    }
    void Failed(std::exception_ptr failure) {
        if (IsUnobserved()) {
            ReportLateFailure(std::move(failure));
            return;
        }
        // Stored before Finish, which may run the waiter straight into TakeResults.
        failure_ = std::move(failure);
        Finish();
    }

    std::vector<std::optional<Storage>> results_;
    std::size_t remaining_;
    std::exception_ptr failure_;
};

} // namespace Engine
