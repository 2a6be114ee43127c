/*
 * Ties one callback id to a weakly held CancellationState, so a registration can remove its
 * callback without keeping the state alive.
 */
#include "engine/core/CancellationTokenRegistration.h"

#include "engine/core/CancellationState.h"

#include <utility>

namespace Engine {

CancellationTokenRegistration::CancellationTokenRegistration(std::weak_ptr<CancellationState> state,
                                                             std::uint64_t id)
    : state_(std::move(state)), id_(id) {}

CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationTokenRegistration&
CancellationTokenRegistration::operator=(CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // Removes the callback held so far, which would otherwise stay registered with no handle
        // left to release it.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

bool CancellationTokenRegistration::Unregister() {
    // Id and pointer are cleared before the state is asked, so a second or re-entrant call finds
    // id 0 and returns false.
    const std::uint64_t id = std::exchange(id_, 0);
    std::shared_ptr<CancellationState> state = state_.lock();
    state_.reset();
    return id != 0 && state && state->Unregister(id);
}

} // namespace Engine
