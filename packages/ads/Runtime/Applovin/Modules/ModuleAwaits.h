#pragma once

// Waits the ad modules share. The waits hold only the tasks they await, never the completion sources
// behind them: those stay with the module (and the SDK handlers that complete them), so a module that
// goes away releases its sources and nothing is left waiting on them.

#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenRegistration.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"

#include <functional>
#include <utility>

namespace Kelmora::Ads::Applovin::Modules {

// Awaits `pending`; should `token` end first, `onCancel` runs inside the cancel (it completes the source).
template <class T>
Engine::Task<T> AwaitUnlessCancelled(Engine::Task<T> pending, Engine::CancellationToken token,
                                     std::function<void()> onCancel) {
    Engine::CancellationTokenRegistration registration = token.Register(std::move(onCancel));
    T result = co_await std::move(pending);
    co_return result;
}

// Runs `action` once `milliseconds` of scaled game time have passed in frame updates.
inline Engine::Task<void> RunAfter(int milliseconds, std::function<void()> action, Engine::CancellationToken token) {
    co_await Engine::Delay(milliseconds, Engine::DelayType::DeltaTime, Engine::PlayerLoopTiming::Update, token);
    action();
}

// Awaits a display: `onCancel` runs when `token` ends, `onTimeout` when `timeoutMs` of game time pass
// first (each completes the display source). `restartLoader` runs as soon as the display has ended, in
// any way, before the result is given.
template <class T>
Engine::Task<T> AwaitDisplay(Engine::Task<T> display, Engine::CancellationToken token, std::function<void()> onCancel,
                             std::function<void()> onTimeout, int timeoutMs, std::function<void()> restartLoader) {
    Engine::CancellationTokenRegistration registration = token.Register(std::move(onCancel));
    Engine::CancellationTokenSource timer;
    RunAfter(timeoutMs, std::move(onTimeout), timer.Token()).Forget();
    T result = co_await std::move(display);
    timer.Cancel();
    restartLoader();
    co_return result;
}

} // namespace Kelmora::Ads::Applovin::Modules
