#pragma once

#include "engine/tasks/TaskRoot.h"

#include <coroutine>
#include <memory>

namespace Engine {

// One suspended coroutine waiting for one wake-up. Whoever will wake it (a player-loop continuation, a
// completion source, a join of several tasks) holds it by shared_ptr; the awaiter in the suspended frame
// holds it weakly and calls Detach() from its destructor, so a wake-up after the frame was destroyed
// does nothing. When the last holder lets go without waking it, the forgotten work it belongs to is
// abandoned (its frames destroyed), since nothing could resume it any more.
class Suspension : public std::enable_shared_from_this<Suspension> {
public:
    Suspension(std::coroutine_handle<> handle, TaskRoot* root);
    virtual ~Suspension();
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

    // True until resumed or detached.
    bool IsPending() const { return static_cast<bool>(handle_); }
    // Resumes the coroutine once; later calls, and calls after Detach(), do nothing.
    void Resume();
    // Awaiter side: the suspended frame is being destroyed.
    void Detach() { handle_ = {}; }

private:
    std::coroutine_handle<> handle_;
    std::weak_ptr<TaskRoot> root_;
};

} // namespace Engine
