#pragma once

// Frame-phase waits. Each resumes the awaiting coroutine at the start of a run of its phase
// (PlayerLoopTiming::Update unless told otherwise) and ends with OperationCanceledException once its
// token is cancelled: at its next poll, in the order the waits were awaited, or at once when the token
// was already cancelled. Awaited from an Update hook, Yield() resumes in the next frame's Update;
// awaited from a PreUpdate continuation, in this frame's Update.
//
//   co_await Yield();                                         // next Update poll
//   co_await Yield(PlayerLoopTiming::PreLateUpdate, token);
//   co_await NextFrame(token);                                // an Update of a later frame
//   co_await Delay(1000, token);                              // 1 s of scaled time
//   co_await Delay(500, DelayType::Realtime, PlayerLoopTiming::Update, token);
//   co_await WaitUntil([&] { return door.IsOpen(); }, token);
//
// DelayType::DeltaTime and UnscaledDeltaTime add the frame's delta at each poll from the frame after
// the one the wait began in (every fixed step in FixedUpdate); Realtime compares
// Time::realtimeSinceStartup() with its value when the wait began. A delay of 0 ms resumes at the next
// poll; a negative one throws ArgumentOutOfRangeException. WaitUntil/WaitWhile check the predicate at
// each poll, the first time at the next one; an exception from the predicate ends the wait with it.

#include "engine/core/CancellationToken.h"
#include "engine/core/PlayerLoopTiming.h"
#include "engine/tasks/DelayType.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/FrameWaitAwaiter.h"

#include <functional>
#include <utility>

namespace Engine {

inline FrameWait Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {}) {
    return FrameWait(FrameWait::Kind::Yield, timing, std::move(token));
}
inline FrameWait Yield(CancellationToken token, PlayerLoopTiming timing = PlayerLoopTiming::Update) {
    return FrameWait(FrameWait::Kind::Yield, timing, std::move(token));
}

inline FrameWait NextFrame(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {}) {
    return FrameWait(FrameWait::Kind::NextFrame, timing, std::move(token));
}
inline FrameWait NextFrame(CancellationToken token, PlayerLoopTiming timing = PlayerLoopTiming::Update) {
    return FrameWait(FrameWait::Kind::NextFrame, timing, std::move(token));
}

inline FrameWait Delay(int milliseconds, DelayType delayType = DelayType::DeltaTime,
                       PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {}) {
    return FrameWait::ForDelay(milliseconds, delayType, timing, std::move(token));
}
inline FrameWait Delay(int milliseconds, CancellationToken token) {
    return FrameWait::ForDelay(milliseconds, DelayType::DeltaTime, PlayerLoopTiming::Update,
                               std::move(token));
}
inline FrameWait Delay(int milliseconds, DelayType delayType, CancellationToken token) {
    return FrameWait::ForDelay(milliseconds, delayType, PlayerLoopTiming::Update, std::move(token));
}

inline FrameWait WaitUntil(std::function<bool()> predicate,
                           PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {}) {
    return FrameWait::ForPredicate(FrameWait::Kind::WaitUntil, std::move(predicate), timing,
                                   std::move(token));
}
inline FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return FrameWait::ForPredicate(FrameWait::Kind::WaitUntil, std::move(predicate), PlayerLoopTiming::Update,
                                   std::move(token));
}

inline FrameWait WaitWhile(std::function<bool()> predicate,
                           PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {}) {
    return FrameWait::ForPredicate(FrameWait::Kind::WaitWhile, std::move(predicate), timing,
                                   std::move(token));
}
inline FrameWait WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    return FrameWait::ForPredicate(FrameWait::Kind::WaitWhile, std::move(predicate), PlayerLoopTiming::Update,
                                   std::move(token));
}

} // namespace Engine
