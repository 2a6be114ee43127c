#include "engine/tasks/Suspension.h"

#include <utility>

namespace Engine {

Suspension::Suspension(std::coroutine_handle<> handle, TaskRoot* root) : handle_(handle) {
    if (root != nullptr)
        root_ = root->weak_from_this();
}

Suspension::~Suspension() {
    if (!handle_)
        return;
    handle_ = {};
    if (std::shared_ptr<TaskRoot> root = root_.lock())
        root->Abandon();
}

void Suspension::Resume() {
    if (!handle_)
        return;
    // The resumed code may drop the holder that keeps this object alive.
    const std::shared_ptr<Suspension> keep = shared_from_this();
    std::coroutine_handle<> handle = std::exchange(handle_, {});
    handle.resume();
}

} // namespace Engine
