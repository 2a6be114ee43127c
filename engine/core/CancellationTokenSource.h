#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/PlayerLoopTiming.h"

#include <memory>
#include <vector>

namespace Engine {

class CancellationState;

// Owns the decision to cancel, and hands out tokens that observe it. Non-copyable, movable (a moved-from
// source behaves as a disposed one). Tokens share the source's state and outlive it.
//
//   CancellationTokenSource source;
//   auto task = Download(url, source.Token());
//   source.Cancel();        // registered callbacks run now; waits notice at their next poll
//
// .NET rules kept: Cancel() and CancelAfter() on a disposed source throw ObjectDisposedException, and so
// does Token(); IsCancellationRequested() always answers. Dispose() does not cancel; it drops the
// callbacks registered on the tokens (they can never run) and detaches a linked source from its parents.
// Destruction disposes.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // Cancels itself after `millisecondsDelay` of real time (see CancelAfter).
    explicit CancellationTokenSource(int millisecondsDelay);
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    // Requests cancellation: the first call runs the registered callbacks synchronously, in registration
    // order; later calls do nothing. Throws AggregateException with the callbacks' failures, after all ran.
    void Cancel();
    // Cancels once `millisecondsDelay` of real time (Time::realtimeSinceStartup) has passed, checked at the
    // start of each run of `timing`, so the frame in which the time is up cancels it. A later call
    // replaces the earlier timer; -1 stops the timer; less than -1 throws ArgumentOutOfRangeException.
    void CancelAfter(int millisecondsDelay, PlayerLoopTiming timing = PlayerLoopTiming::Initialization);
    // Safe to call twice.
    void Dispose();

    CancellationToken Token() const;
    bool IsCancellationRequested() const;

    // Callbacks registered on this source's tokens that have not run yet (linked children included).
    std::size_t RegistrationCount() const;

    // A source that is cancelled when any of the tokens is (at once when one already is). It detaches
    // from the parents when it is cancelled, disposed or destroyed, so a long-lived parent does not
    // collect the registrations of every linked child it ever had.
    static CancellationTokenSource CreateLinkedTokenSource(CancellationToken token);
    static CancellationTokenSource CreateLinkedTokenSource(CancellationToken token1,
                                                           CancellationToken token2);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

private:
    void ThrowIfDisposed() const;

    std::shared_ptr<CancellationState> state_;
};

} // namespace Engine
