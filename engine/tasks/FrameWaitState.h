#pragma once

#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Suspension.h"

#include <exception>

namespace Engine {

// A suspended FrameWait as the player loop sees it: polled at the start of each run of its phase until
// it is over, then it resumes the awaiting coroutine and leaves the loop.
class FrameWaitState final : public Suspension {
public:
    FrameWaitState(std::coroutine_handle<> awaiting, TaskRoot* root, FrameWait wait);

    // The continuation body: true to stay registered.
    bool Poll();

    bool canceled() const { return canceled_; }
    const std::exception_ptr& error() const { return error_; }

private:
    bool IsOver();

    FrameWait wait_;
    int startFrame_;
    double startRealtime_;
    double elapsedSeconds_ = 0.0;
    bool canceled_ = false;
    std::exception_ptr error_;
};

} // namespace Engine
