#pragma once

#include "engine/tasks/TaskRoot.h"
#include "engine/tasks/TaskScheduler.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace Engine {

// The return type of a self-owning driver coroutine: it starts at once, frees its frame when it
// finishes, and is the TaskRoot of everything it awaits. Its body must catch every exception.
class DetachedTask {
public:
    class promise_type {
    public:
        promise_type() { TaskScheduler::DetachedTaskStarted(); }
        ~promise_type() {
            if (root_)
                root_->Finished();
            TaskScheduler::DetachedTaskEnded();
        }
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;

        DetachedTask get_return_object() {
            root_ = std::make_shared<TaskRoot>(std::coroutine_handle<promise_type>::from_promise(*this));
            return {};
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept {
            TaskScheduler::PublishUnobservedException(std::current_exception());
        }

        TaskRoot* Root() const { return root_.get(); }

    private:
        std::shared_ptr<TaskRoot> root_;
    };
};

} // namespace Engine
