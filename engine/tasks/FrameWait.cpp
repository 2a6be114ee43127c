#include "engine/tasks/FrameWait.h"

#include "engine/core/Exceptions.h"
#include "engine/tasks/FrameWaitAwaiter.h"

namespace Engine {

FrameWait::FrameWait(Kind kind, PlayerLoopTiming timing, CancellationToken token)
    : kind_(kind), timing_(timing), token_(std::move(token)) {}

FrameWait FrameWait::ForDelay(int milliseconds, DelayType delayType, PlayerLoopTiming timing,
                              CancellationToken token) {
    if (milliseconds < 0)
        throw ArgumentOutOfRangeException("millisecondsDelay", "The delay cannot be negative.");
    FrameWait wait(Kind::Delay, timing, std::move(token));
    wait.delayType_ = delayType;
    wait.delaySeconds_ = milliseconds / 1000.0;
    return wait;
}

FrameWait FrameWait::ForPredicate(Kind kind, std::function<bool()> predicate, PlayerLoopTiming timing,
                                  CancellationToken token) {
    if (!predicate)
        throw ArgumentNullException("predicate");
    if (kind != Kind::WaitUntil && kind != Kind::WaitWhile)
        throw ArgumentException("A predicate wait is either WaitUntil or WaitWhile.", "kind");
    FrameWait wait(kind, timing, std::move(token));
    wait.predicate_ = std::move(predicate);
    return wait;
}

FrameWaitAwaiter FrameWait::operator co_await() const& {
    return FrameWaitAwaiter(*this);
}

FrameWaitAwaiter FrameWait::operator co_await() && {
    return FrameWaitAwaiter(std::move(*this));
}

Task<void> FrameWait::AsTask() && {
    return Run(std::move(*this));
}

Task<void> FrameWait::Run(FrameWait wait) {
    co_await std::move(wait);
}

} // namespace Engine
