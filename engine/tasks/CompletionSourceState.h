#pragma once

#include "engine/core/Exceptions.h"
#include "engine/tasks/Suspension.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

// What a CompletionSource and the tasks it handed out share: the outcome, once there is one, and the
// coroutines waiting for it.
template <class T>
class CompletionSourceState : public std::enable_shared_from_this<CompletionSourceState<T>> {
public:
    using Storage = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    enum class Status { Pending, Succeeded, Faulted, Canceled };

    bool IsCompleted() const { return status_ != Status::Pending; }
    Status status() const { return status_; }

    template <class... Args>
    bool TrySucceed(Args&&... args) {
        if (IsCompleted())
            return false;
        value_.emplace(std::forward<Args>(args)...);
        status_ = Status::Succeeded;
        ResumeWaiters();
        return true;
    }
    bool TryFail(std::exception_ptr error, Status status) {
        if (IsCompleted())
            return false;
        error_ = std::move(error);
        status_ = status;
        ResumeWaiters();
        return true;
    }

    // The outcome for one awaiter: a copy of the value, or the exception thrown.
    T Get() const {
        if (status_ == Status::Pending)
            throw InvalidOperationException("The completion source has no result yet.");
        if (status_ != Status::Succeeded)
            std::rethrow_exception(error_);
        if constexpr (!std::is_void_v<T>)
            return *value_;
    }

    void AddWaiter(std::shared_ptr<Suspension> waiter) { waiters_.push_back(std::move(waiter)); }
    void RemoveWaiter(const Suspension* waiter) {
        auto at = std::find_if(waiters_.begin(), waiters_.end(),
                               [waiter](const std::shared_ptr<Suspension>& w) { return w.get() == waiter; });
        if (at != waiters_.end())
            waiters_.erase(at);
    }
    bool HasWaiters() const { return !waiters_.empty(); }
    // Lets go of the waiters without resuming them: forgotten work among them is abandoned.
    void DropWaiters() noexcept {
        std::vector<std::shared_ptr<Suspension>> waiters = std::move(waiters_);
        waiters_.clear();
        waiters.clear();
    }

    // Producer handles alive (see CompletionSource).
    int producers = 0;

private:
    void ResumeWaiters() {
        const std::shared_ptr<CompletionSourceState> keep = this->shared_from_this();
        std::vector<std::shared_ptr<Suspension>> waiters = std::move(waiters_);
        waiters_.clear();
        for (const std::shared_ptr<Suspension>& waiter : waiters)
            waiter->Resume();
    }

    Status status_ = Status::Pending;
    std::optional<Storage> value_;
    std::exception_ptr error_;
    std::vector<std::shared_ptr<Suspension>> waiters_;
};

} // namespace Engine
