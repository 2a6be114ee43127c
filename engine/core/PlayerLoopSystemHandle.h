#pragma once

#include <cstdint>

namespace Engine {

// Keeps an engine system registered in the player loop; releasing it removes the system.
class PlayerLoopSystemHandle {
public:
    PlayerLoopSystemHandle() = default;
    explicit PlayerLoopSystemHandle(std::uint64_t id) : id_(id) {}
    PlayerLoopSystemHandle(PlayerLoopSystemHandle&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    PlayerLoopSystemHandle& operator=(PlayerLoopSystemHandle&& other) noexcept;
    PlayerLoopSystemHandle(const PlayerLoopSystemHandle&) = delete;
    PlayerLoopSystemHandle& operator=(const PlayerLoopSystemHandle&) = delete;
    ~PlayerLoopSystemHandle() { Dispose(); }

    void Dispose();
    bool IsRegistered() const { return id_ != 0; }

private:
    std::uint64_t id_ = 0;
};

} // namespace Engine
