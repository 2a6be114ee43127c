#include "engine/tasks/TaskRoot.h"

#include <utility>

namespace Engine {

void TaskRoot::Abandon() {
    if (!frame_)
        return;
    // The frame's promise holds the last reference to this root.
    const std::shared_ptr<TaskRoot> keep = shared_from_this();
    std::coroutine_handle<> frame = std::exchange(frame_, {});
    frame.destroy();
}

} // namespace Engine
