#pragma once

// Waits the ad modules share: an SDK completion that the token can cut short, and a full-screen display
// with a time limit in scaled game time.

#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

#include <functional>
#include <utility>

namespace Kelmora::Ads::Applovin::Modules {

// Awaits `source`; when `token` ends first, `source` completes with `onCancel` (inside the cancel).
template <class T>
Engine::Task<T> AwaitUnlessCancelled(Engine::CompletionSource<T> source, Engine::CancellationToken token, T onCancel) {
    Engine::CancellationTokenRegistration registration =
        token.Register([source, onCancel]() mutable { source.TrySetResult(onCancel); });
    T result = co_await source.Task();
    co_return result;
}

// Completes `display` with `onTimeout` once `timeoutMs` of scaled game time have passed in frame updates.
template <class T>
Engine::Task<void> CompleteAfter(Engine::CompletionSource<T> display, T onTimeout, int timeoutMs,
                                 Engine::CancellationToken token) {
    co_await Engine::Delay(timeoutMs, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
    display.TrySetResult(onTimeout);
}

// Awaits a display: `onCancel` when `token` ends, `onTimeout` when `timeoutMs` of game time pass first
// (the display source then completes with it too, so later SDK events are ignored). `restartLoader` runs
// as soon as the display has ended, in any way, before the result is given.
template <class T>
Engine::Task<T> AwaitDisplay(Engine::CompletionSource<T> display, Engine::CancellationToken token, T onCancel,
                             T onTimeout, int timeoutMs, std::function<void()> restartLoader) {
    Engine::CancellationTokenRegistration registration =
        token.Register([display, onCancel]() mutable { display.TrySetResult(onCancel); });
    Engine::CancellationTokenSource timer;
    CompleteAfter(display, onTimeout, timeoutMs, timer.Token()).Forget();
    T result = co_await display.Task();
    timer.Cancel();
    restartLoader();
    co_return result;
}

} // namespace Kelmora::Ads::Applovin::Modules
