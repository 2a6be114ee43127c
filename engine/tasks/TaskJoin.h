#pragma once

#include "engine/tasks/Suspension.h"

#include <exception>
#include <memory>

namespace Engine {

// The point where one coroutine waits for several pieces of work (WhenAll, WhenAny). The work runs
// detached and reports here; Finish() resumes the waiting coroutine once. When every piece has ended
// without deciding the outcome (their frames were abandoned), the waiter is let go, so forgotten work
// waiting here is abandoned too instead of staying suspended with nothing to resume it.
class TaskJoin : public std::enable_shared_from_this<TaskJoin> {
public:
    // Held by each piece of work for as long as its frame lives.
    class ChildLease {
    public:
        explicit ChildLease(TaskJoin& join) : join_(join) { ++join_.liveChildren_; }
        ChildLease(const ChildLease&) = delete;
        ChildLease& operator=(const ChildLease&) = delete;
        ~ChildLease() { join_.ChildEnded(); }

    private:
        TaskJoin& join_;
    };

    TaskJoin() = default;
    TaskJoin(const TaskJoin&) = delete;
    TaskJoin& operator=(const TaskJoin&) = delete;
    virtual ~TaskJoin() = default;

    bool IsFinished() const { return finished_; }
    // True once nobody will look at the outcome: finished, or the waiting frame was destroyed first.
    bool IsUnobserved() const { return finished_ || waiterGone_; }

    void SetWaiter(std::shared_ptr<Suspension> waiter) { waiter_ = std::move(waiter); }
    // The waiting frame is being destroyed.
    void WaiterGone();

    // A failure that arrives after the outcome is decided goes to the unobserved-failure handler
    // (unless it is a cancellation).
    static void ReportLateFailure(std::exception_ptr failure) noexcept;

protected:
    void Finish();

private:
    void ChildEnded() noexcept;

    std::shared_ptr<Suspension> waiter_;
    int liveChildren_ = 0;
    bool finished_ = false;
    bool waiterGone_ = false;
};

} // namespace Engine
