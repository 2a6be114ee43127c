/*
 * Drives a shared CancellationState from the owning side: directly, after a delay through a
 * PlayerLoop continuation, or through callbacks registered on parent tokens. The timer and the
 * parent callbacks hold the state weakly, so neither keeps it alive once the source and its tokens
 * are gone. Cancelling, starting a timer and handing out a token require a live source, while the
 * queries and Dispose also accept a missing state.
 */
#include "engine/core/CancellationTokenSource.h"

#include "engine/core/CancellationState.h"
#include "engine/core/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

#include <utility>

namespace Engine {

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(int millisecondsDelay) : CancellationTokenSource() {
    CancelAfter(millisecondsDelay);
}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state_(std::move(other.state_)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        // Disposing first drops the old state's waiting callbacks and parent registrations, since
        // tokens may keep that state alive after this source lets go of it.
        Dispose();
        state_ = std::move(other.state_);
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource() {
    Dispose();
}

void CancellationTokenSource::ThrowIfDisposed() const {
    if (!state_ || state_->IsDisposed())
        throw ObjectDisposedException("CancellationTokenSource",
                                      "The CancellationTokenSource has been disposed.");
}

void CancellationTokenSource::Cancel() {
    ThrowIfDisposed();
    state_->Cancel();
}

void CancellationTokenSource::CancelAfter(int millisecondsDelay, PlayerLoopTiming timing) {
    ThrowIfDisposed();
    if (millisecondsDelay < -1)
        throw ArgumentOutOfRangeException("millisecondsDelay",
                                          "The value needs to be either -1 (signifying an infinite timeout), "
                                          "0 or a positive integer.");
    if (state_->IsCancellationRequested())
        return;
    // Bumped even for -1, which is how an infinite delay stops an earlier timer: with generation 1
    // pending, CancelAfter(-1) makes it 2, and the old continuation sees the mismatch and returns
    // false.
    const std::uint64_t generation = ++state_->timerGeneration;
    if (millisecondsDelay == -1)
        return;
    // Dividing by 1000.0 keeps the fraction: a delay of 250 requested at 10.0 s is due at 10.25 s.
    const double due = Time::realtimeSinceStartup() + millisecondsDelay / 1000.0;
    std::weak_ptr<CancellationState> weak = state_;
    PlayerLoop::AddContinuation(timing, [weak, generation, due] {
        std::shared_ptr<CancellationState> state = weak.lock();
        if (!state || state->IsDisposed() || state->IsCancellationRequested() ||
            state->timerGeneration != generation)
            return false;
        // A microsecond of slack, so that sums of frame times that are exact in decimal still count.
        if (Time::realtimeSinceStartup() < due - 1e-6)
            return true;
        // Failing callbacks make this throw an AggregateException out of the continuation, after
        // the other callbacks have had their turn.
        state->Cancel();
        return false;
    });
}

void CancellationTokenSource::Dispose() {
    if (state_)
        state_->Dispose();
}

CancellationToken CancellationTokenSource::Token() const {
    ThrowIfDisposed();
    return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && state_->IsCancellationRequested();
}

std::size_t CancellationTokenSource::RegistrationCount() const {
    return state_ ? state_->RegistrationCount() : 0;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(CancellationToken token) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>{std::move(token)});
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(CancellationToken token1,
                                                                         CancellationToken token2) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>{std::move(token1), std::move(token2)});
}

CancellationTokenSource
CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    // The callbacks below are stored in the parents' states, so a strong pointer there would let a
    // long-lived parent hold the child's state.
    std::weak_ptr<CancellationState> weak = linked.state_;
    for (const CancellationToken& parent : tokens) {
        // An already cancelled parent runs the callback inside Register and so cancels the child
        // at once; the remaining parents then need no registration.
        if (linked.state_->IsCancellationRequested())
            break;
        CancellationTokenRegistration registration = parent.Register([weak] {
            if (std::shared_ptr<CancellationState> child = weak.lock())
                child->Cancel();
        });
        linked.state_->AdoptParentRegistration(std::move(registration));
    }
    return linked;
}

} // namespace Engine
