#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/PlayerLoopTiming.h"
#include "engine/tasks/DelayType.h"
#include "engine/tasks/Task.h"

#include <functional>

namespace Engine {

class FrameWaitAwaiter;

// A wait that resumes the awaiting coroutine at the start of a run of a player-loop phase (see the
// free functions in engine/tasks/Waits.h that make them). A value: nothing happens until it is awaited,
// and each co_await waits anew.
//
// The wait is polled at the start of each run of its phase, in the order the waits were awaited. It
// checks its token first: a cancelled token ends it with OperationCanceledException at that poll (not
// inside Cancel()); a token already cancelled when the wait is awaited ends it at once.
class FrameWait {
public:
    enum class Kind {
        // The next poll of the phase.
        Yield,
        // The first poll of the phase in a later frame than the one it was awaited in.
        NextFrame,
        // Once the delay has passed (see DelayType).
        Delay,
        // The first poll at which the predicate is true.
        WaitUntil,
        // The first poll at which the predicate is false.
        WaitWhile,
    };

    FrameWait(Kind kind, PlayerLoopTiming timing, CancellationToken token);
    // Throws ArgumentOutOfRangeException for a negative delay.
    static FrameWait ForDelay(int milliseconds, DelayType delayType, PlayerLoopTiming timing,
                              CancellationToken token);
    // Throws ArgumentNullException for an empty predicate.
    static FrameWait ForPredicate(Kind kind, std::function<bool()> predicate, PlayerLoopTiming timing,
                                  CancellationToken token);

    Kind kind() const { return kind_; }
    PlayerLoopTiming timing() const { return timing_; }
    const CancellationToken& token() const { return token_; }
    DelayType delayType() const { return delayType_; }
    double delaySeconds() const { return delaySeconds_; }
    const std::function<bool()>& predicate() const { return predicate_; }

    FrameWaitAwaiter operator co_await() const&;
    FrameWaitAwaiter operator co_await() &&;

    // The wait as a task, for WhenAll/WhenAny or to store it.
    Task<void> AsTask() &&;
    operator Task<void>() && { return std::move(*this).AsTask(); }

private:
    static Task<void> Run(FrameWait wait);

    Kind kind_;
    PlayerLoopTiming timing_;
    CancellationToken token_;
    DelayType delayType_ = DelayType::DeltaTime;
    double delaySeconds_ = 0.0;
    std::function<bool()> predicate_;
};

} // namespace Engine
