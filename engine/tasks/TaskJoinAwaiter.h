/*
 * Parks a coroutine on a TaskJoin: the join owns the Suspension, and the awaiter keeps a weak
 * reference that tells its destructor whether the wait is still held.
 */
#pragma once

#include "engine/tasks/Suspension.h"
#include "engine/tasks/TaskJoin.h"
#include "engine/tasks/TaskRoot.h"

#include <coroutine>
#include <memory>

namespace Engine {

// Suspends until a TaskJoin finishes; continues at once when it already has.
class TaskJoinAwaiter {
public:
    explicit TaskJoinAwaiter(std::shared_ptr<TaskJoin> join) : join_(std::move(join)) {}
    TaskJoinAwaiter(const TaskJoinAwaiter&) = delete;
    TaskJoinAwaiter& operator=(const TaskJoinAwaiter&) = delete;
    ~TaskJoinAwaiter() {
        if (std::shared_ptr<Suspension> suspension = suspension_.lock()) {
            suspension->Detach();
            // Finish still holds the suspension while the resumed coroutine runs on, so the lock
            // can succeed after a normal end too; only an unfinished join is told that its waiter
            // left.
            if (!join_->IsFinished())
                join_->WaiterGone();
        }
    }

    bool await_ready() const noexcept { return join_->IsFinished(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        auto suspension = std::make_shared<Suspension>(awaiting, RootOf(awaiting.promise()));
        // Stored before the move below, which empties the local pointer.
        suspension_ = suspension;
        join_->SetWaiter(std::move(suspension));
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<TaskJoin> join_;
    std::weak_ptr<Suspension> suspension_;
};

} // namespace Engine
