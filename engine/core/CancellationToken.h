#pragma once

#include "engine/core/CancellationTokenRegistration.h"

#include <functional>
#include <memory>

namespace Engine {

class CancellationState;

// Tells work that it should stop. Cheap to copy (one shared pointer, or none for CancellationToken::None()).
// A token only reports: the CancellationTokenSource that made it decides when it ends.
//
//   Task<void> Run(CancellationToken token) {
//       co_await Delay(500, token);            // ends with OperationCanceledException once cancelled
//       token.ThrowIfCancellationRequested();
//   }
class CancellationToken {
public:
    // The same as None(): never cancelled.
    CancellationToken() = default;
    // A token that is already cancelled (true) or never will be (false), as .NET's CancellationToken(bool).
    explicit CancellationToken(bool canceled);

    static CancellationToken None() { return CancellationToken(); }

    bool IsCancellationRequested() const;
    // False only for None(): a token from a source can be cancelled, even after the source is disposed.
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs `callback` inside the source's Cancel(), in registration order; at once when the token is
    // already cancelled (the registration is then empty). Releasing the registration removes the callback.
    // On None(), or a token whose source was disposed before cancelling, the callback is never kept.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    // Tokens are equal when they come from the same source (all None() tokens are equal).
    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<CancellationState> state_;
};

} // namespace Engine
