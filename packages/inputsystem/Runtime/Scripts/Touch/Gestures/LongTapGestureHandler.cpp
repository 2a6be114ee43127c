/*
 * Runs a per-frame coroutine beside the pointer events to time a held press. A press starts the
 * run, while drags and releases can only cancel it; all three return false, so other handlers
 * still get the interaction. The handler and the coroutine share pressGesture, handleTask and the
 * cancellation source, and the source is what ties a run to its press.
 */
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/LongTapGestureHandler.h"

#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"

namespace Kelmora::InputSystem::Touch::Gestures {

LongTapGestureHandler::~LongTapGestureHandler() {
    Dispose();
}

void LongTapGestureHandler::Dispose() {
    StopRun();
    OnStart.Clear();
    OnUpdate.Clear();
    OnFinish.Clear();
    OnCancel.Clear();
}

void LongTapGestureHandler::StopRun() {
    // The source is null before the first press and after a finished or stopped run, so stopping
    // twice does no harm.
    if (cancellation)
        cancellation->Cancel();
    cancellation.reset();
    handleTask = false;
}

bool LongTapGestureHandler::TryHandlePress(const std::vector<ActiveGesture>& data, std::int32_t) {
    // A second finger pressed during a run neither restarts it nor replaces its record.
    if (handleTask || data.empty())
        return false;
    const ActiveGesture& first = data.front();
    // Zeroing the duration also matters to TryHandleRelease, which reads it before the first
    // update has happened.
    pressGesture =
        LongTapInput{first.InputId, first.StartPosition, first.PreviousPosition, first.EndPosition, 0.0, 0.0};
    cancellation = std::make_unique<Engine::CancellationTokenSource>();
    handleTask = true;
    Run(cancellation->Token()).Forget();
    return false;
}

// Every wait watches this press's token: once it is cancelled (by a cancel, a newer press's run never
// shares it, or disposal) the wait ends with OperationCanceledException before any member is touched.
Engine::Task<void> LongTapGestureHandler::Run(Engine::CancellationToken token) {
    double counted = 0.0;
    while (counted < settings.minLongtapDuration) {
        co_await Engine::NextFrame(token);
        counted += Engine::Time::deltaTime();
    }
    OnStart.Invoke(pressGesture);
    // The wait before OnStart is not part of the reported duration: with 0.5 and 3.0, the whole
    // hold takes at least 3.5 seconds of game time.
    counted = 0.0;
    co_await Engine::NextFrame(token);
    while (true) {
        // Tested before adding time, so OnFinish comes a frame after the last OnUpdate. With
        // frames of 0.4 s and a length of 3.0, the eighth update reports 3.2 and a Progress of
        // about 1.07, so Progress can pass 1.
        if (counted >= settings.longtapDuration) {
            // State is cleared before the event, so subscribers already see IsRunning as false.
            handleTask = false;
            cancellation.reset();
            OnFinish.Invoke(pressGesture);
            co_return;
        }
        counted += Engine::Time::deltaTime();
        pressGesture.LongTapDuration = counted;
        pressGesture.Progress = counted / settings.longtapDuration;
        OnUpdate.Invoke(pressGesture);
        co_await Engine::NextFrame(token);
    }
}

void LongTapGestureHandler::Cancel(const ActiveGesture& first) {
    // Stops first, so IsRunning is false when OnCancel is raised.
    StopRun();
    OnCancel.Invoke(LongTapInput{first.InputId, first.StartPosition, first.PreviousPosition,
                                 first.EndPosition, 0.0, 0.0});
}

bool LongTapGestureHandler::TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t) {
    if (handleTask && !data.empty() && data.front().Distance >= settings.maxLongTapDistance)
        Cancel(data.front());
    return false;
}

bool LongTapGestureHandler::TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t) {
    // The duration is still 0 before OnStart, so an early release raises OnCancel without a
    // preceding OnStart. Once the last update has reached the full length, a release no longer
    // cancels and OnFinish follows.
    if (handleTask && !data.empty() && pressGesture.LongTapDuration < settings.longtapDuration)
        Cancel(data.front());
    return false;
}

} // namespace Kelmora::InputSystem::Touch::Gestures
