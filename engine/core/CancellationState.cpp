#include "engine/core/CancellationState.h"

#include "engine/core/Exceptions.h"

namespace Engine {

CancellationState::~CancellationState() = default;

std::uint64_t CancellationState::Register(std::function<void()> callback) {
    if (!callback)
        return 0;
    if (cancelRequested) {
        callback();
        return 0;
    }
    if (disposed)
        return 0;
    const std::uint64_t id = nextId++;
    callbacks.emplace(id, std::move(callback));
    return id;
}

bool CancellationState::Unregister(std::uint64_t id) {
    return callbacks.erase(id) != 0;
}

void CancellationState::Cancel() {
    if (cancelRequested)
        return;
    cancelRequested = true;
    // A callback may release the last owner of this state.
    const std::shared_ptr<CancellationState> keep = shared_from_this();
    ReleaseParents();
    std::vector<std::exception_ptr> failures;
    while (!callbacks.empty()) {
        auto first = callbacks.begin();
        std::function<void()> callback = std::move(first->second);
        callbacks.erase(first);
        try {
            callback();
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    if (!failures.empty())
        throw AggregateException(std::move(failures));
}

void CancellationState::Dispose() {
    if (disposed)
        return;
    disposed = true;
    ReleaseParents();
    // Once cancellation was requested the callbacks are running (or ran): a callback that disposes the
    // source must not take the others' turn away.
    if (cancelRequested)
        return;
    // Destroying a callback may run code that touches this state: empty the member first.
    auto dropped = std::move(callbacks);
    callbacks.clear();
    dropped.clear();
}

void CancellationState::AdoptParentRegistration(CancellationTokenRegistration registration) {
    if (cancelRequested || disposed) {
        registration.Dispose();
        return;
    }
    parents.push_back(std::move(registration));
}

void CancellationState::ReleaseParents() {
    auto released = std::move(parents);
    parents.clear();
    released.clear();
}

} // namespace Engine
