#include "engine/tasks/FrameWaitAwaiter.h"

#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/tasks/FrameWaitState.h"

namespace Engine {

FrameWaitAwaiter::~FrameWaitAwaiter() {
    if (std::shared_ptr<FrameWaitState> state = state_.lock())
        state->Detach();
}

void FrameWaitAwaiter::Suspend(std::coroutine_handle<> awaiting, TaskRoot* root) {
    const PlayerLoopTiming timing = wait_.timing();
    auto state = std::make_shared<FrameWaitState>(awaiting, root, std::move(wait_));
    state_ = state;
    try {
        PlayerLoop::AddContinuation(timing, [state] { return state->Poll(); });
    } catch (...) {
        // Not suspended after all: the failure goes to the awaiting coroutine, which must not be abandoned.
        state->Detach();
        throw;
    }
}

void FrameWaitAwaiter::await_resume() {
    std::shared_ptr<FrameWaitState> state = state_.lock();
    // No state: the token was already cancelled when the wait was awaited.
    if (!state || state->canceled())
        throw OperationCanceledException();
    if (state->error())
        std::rethrow_exception(state->error());
}

} // namespace Engine
