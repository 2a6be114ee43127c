#pragma once

#include "engine/tasks/FrameWait.h"
#include "engine/tasks/TaskRoot.h"

#include <coroutine>
#include <memory>

namespace Engine {

class FrameWaitState;

// The awaiter of a FrameWait, living in the suspended frame. Its destructor detaches the pending poll,
// so a frame destroyed while it waits is never resumed.
class FrameWaitAwaiter {
public:
    explicit FrameWaitAwaiter(FrameWait wait) : wait_(std::move(wait)) {}
    FrameWaitAwaiter(const FrameWaitAwaiter&) = delete;
    FrameWaitAwaiter& operator=(const FrameWaitAwaiter&) = delete;
    ~FrameWaitAwaiter();

    bool await_ready() const noexcept { return wait_.token().IsCancellationRequested(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        Suspend(awaiting, RootOf(awaiting.promise()));
    }
    void await_resume();

private:
    void Suspend(std::coroutine_handle<> awaiting, TaskRoot* root);

    FrameWait wait_;
    std::weak_ptr<FrameWaitState> state_;
};

} // namespace Engine
