#include "engine/tasks/FrameWaitState.h"

#include "engine/core/Time.h"

namespace Engine {

namespace {

// Sums of frame times that are exact in decimal (ten frames of 0.1 s) still reach the delay.
constexpr double delaySlackSeconds = 1e-6;

} // namespace

FrameWaitState::FrameWaitState(std::coroutine_handle<> awaiting, TaskRoot* root, FrameWait wait)
    : Suspension(awaiting, root), wait_(std::move(wait)), startFrame_(Time::frameCount()),
      startRealtime_(Time::realtimeSinceStartup()) {}

bool FrameWaitState::Poll() {
    if (!IsPending())
        return false;
    if (wait_.token().IsCancellationRequested())
        canceled_ = true;
    else if (!IsOver())
        return true;
    Resume();
    return false;
}

bool FrameWaitState::IsOver() {
    switch (wait_.kind()) {
    case FrameWait::Kind::Yield:
        return true;
    case FrameWait::Kind::NextFrame:
        return Time::frameCount() != startFrame_;
    case FrameWait::Kind::Delay: {
        const double delay = wait_.delaySeconds();
        if (delay <= 0.0)
            return true;
        if (wait_.delayType() == DelayType::Realtime)
            return Time::realtimeSinceStartup() - startRealtime_ >= delay - delaySlackSeconds;
        // The frame the wait began in has already been counted in its delta: skip its later phases.
        // Fixed steps each cover time of their own, so every one after the start counts.
        if (wait_.timing() != PlayerLoopTiming::FixedUpdate && Time::frameCount() == startFrame_)
            return false;
        elapsedSeconds_ +=
            wait_.delayType() == DelayType::DeltaTime ? Time::deltaTime() : Time::unscaledDeltaTime();
        return elapsedSeconds_ >= delay - delaySlackSeconds;
    }
    case FrameWait::Kind::WaitUntil:
    case FrameWait::Kind::WaitWhile:
        try {
            const bool value = wait_.predicate()();
            return wait_.kind() == FrameWait::Kind::WaitUntil ? value : !value;
        } catch (...) {
            error_ = std::current_exception();
            return true;
        }
    }
    return true;
}

} // namespace Engine
