#pragma once

#include "engine/core/CancellationTokenRegistration.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

// The state shared by a CancellationTokenSource and every token it hands out; tokens keep it alive after
// the source is gone. Main thread only.
//
// Callbacks run synchronously inside Cancel(), once each, in registration order (not .NET's reverse
// order: the frame loop's waits also notice cancellation in registration order, and one rule for both
// is easier to reason about). A callback may register or unregister others while Cancel() runs; one
// unregistered before its turn never runs. Failures of callbacks do not stop the others: once all ran,
// Cancel() throws an AggregateException holding them.
class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    CancellationState() = default;
    ~CancellationState();
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    bool IsCancellationRequested() const { return cancelRequested; }
    bool IsDisposed() const { return disposed; }

    // Runs `callback` at once when cancellation was already requested and returns 0; returns 0 without
    // keeping it when the state can never be cancelled (disposed); otherwise keeps it and returns its id.
    std::uint64_t Register(std::function<void()> callback);
    // True when the callback was still waiting and is now removed.
    bool Unregister(std::uint64_t id);

    void Cancel();
    // The source will never cancel: drops waiting callbacks and detaches from linked parents.
    void Dispose();

    // Linked sources: registrations on the parents, released when this state is cancelled or disposed.
    void AdoptParentRegistration(CancellationTokenRegistration registration);

    std::size_t RegistrationCount() const { return callbacks.size(); }

    // Bumped by every CancelAfter so that only the latest timer fires.
    std::uint64_t timerGeneration = 0;

private:
    void ReleaseParents();

    std::map<std::uint64_t, std::function<void()>> callbacks;
    std::vector<CancellationTokenRegistration> parents;
    std::uint64_t nextId = 1;
    bool cancelRequested = false;
    bool disposed = false;
};

} // namespace Engine
