/*
 * Forwards token queries to the shared CancellationState, with a null state standing for a token
 * that can never be cancelled.
 */
#include "engine/core/CancellationToken.h"

#include "engine/core/CancellationState.h"
#include "engine/core/Exceptions.h"

namespace Engine {

namespace {

// Cancel() calls shared_from_this(), so the state must already be owned by a shared_ptr when it is
// cancelled.
std::shared_ptr<CancellationState> MakeCanceledState() {
    auto state = std::make_shared<CancellationState>();
    state->Cancel();
    return state;
}

} // namespace

CancellationToken::CancellationToken(bool canceled) {
    if (canceled) {
        // Once cancelled a state never changes again, so every such token can share one.
        static const std::shared_ptr<CancellationState> canceledState = MakeCanceledState();
        state_ = canceledState;
    }
}

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->IsCancellationRequested();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_)
        return {};
    const std::uint64_t id = state_->Register(std::move(callback));
    // Id 0 means the state kept nothing: the callback already ran because of an earlier
    // cancellation, or it was empty, or the state was disposed.
    if (id == 0)
        return {};
    return CancellationTokenRegistration(state_, id);
}

} // namespace Engine
