/*
 * Settles a join at most once: Finish resumes the waiter, while the last lease ending without a
 * result drops it.
 */
#include "engine/tasks/TaskJoin.h"

#include "engine/core/Exceptions.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {

void TaskJoin::WaiterGone() {
    waiterGone_ = true;
    waiter_.reset();
}

void TaskJoin::Finish() {
    if (finished_)
        return;
    finished_ = true;
    // Resuming the waiter can release the other references to this join, so this one holds it
    // until Resume returns.
    const std::shared_ptr<TaskJoin> keep = weak_from_this().lock();
    std::shared_ptr<Suspension> waiter = std::move(waiter_);
    if (waiter)
        waiter->Resume();
}

void TaskJoin::ChildEnded() noexcept {
    // With two leases, the first end leaves 1 and returns; the second reaches 0.
    if (--liveChildren_ > 0 || finished_)
        return;
    // Nothing is left that could decide the outcome: releasing the waiter abandons forgotten work.
    std::shared_ptr<Suspension> waiter = std::move(waiter_);
    waiter.reset();
}

void TaskJoin::ReportLateFailure(std::exception_ptr failure) noexcept {
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceledException&) {
        return;
    } catch (...) {
    }
    TaskScheduler::PublishUnobservedException(failure);
}

} // namespace Engine
