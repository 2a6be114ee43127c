#pragma once

#include <coroutine>
#include <memory>

namespace Engine {

// The outermost frame of a piece of forgotten work (Task::Forget, WhenAll/WhenAny children): a coroutine
// frame that owns itself and frees itself when it finishes. Every task frame it awaits, however deep,
// knows its root, so that a wait whose resumer goes away without resuming (the player loop cleared, a
// completion source dropped) can destroy the whole chain instead of leaving it suspended forever.
class TaskRoot : public std::enable_shared_from_this<TaskRoot> {
public:
    explicit TaskRoot(std::coroutine_handle<> frame) : frame_(frame) {}
    TaskRoot(const TaskRoot&) = delete;
    TaskRoot& operator=(const TaskRoot&) = delete;

    bool IsRunning() const { return static_cast<bool>(frame_); }
    // Destroys the suspended chain; nothing when it already finished.
    void Abandon();

    // Driver side: the frame finished or is being destroyed.
    void Finished() { frame_ = {}; }

private:
    std::coroutine_handle<> frame_;
};

// The root a promise belongs to, or null for promises that have none (held tasks, foreign coroutines).
template <class Promise>
TaskRoot* RootOf(Promise& promise) {
    if constexpr (requires { promise.Root(); })
        return promise.Root();
    else
        return nullptr;
}

} // namespace Engine
