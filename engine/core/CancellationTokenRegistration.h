#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class CancellationState;

// Keeps a callback registered on a cancellation token. Move-only; releasing it (Dispose or destruction)
// removes the callback, which then never runs. An empty registration (default, moved-from, or from a
// token that was already cancelled or can never be) releases nothing.
class [[nodiscard]] CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<CancellationState> state, std::uint64_t id);
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    // Removes the callback; true when it had not run yet (it now never will).
    bool Unregister();
    void Dispose() { Unregister(); }

private:
    std::weak_ptr<CancellationState> state_;
    std::uint64_t id_ = 0;
};

} // namespace Engine
