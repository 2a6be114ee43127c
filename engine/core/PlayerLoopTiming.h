#pragma once

namespace Engine {

// The phases of one frame, in the order the frame loop runs them.
enum class PlayerLoopTiming {
    Initialization,
    EarlyUpdate,
    FixedUpdate,
    PreUpdate,
    Update,
    PreLateUpdate,
    PostLateUpdate,
};

inline constexpr int PlayerLoopTimingCount = 7;

const char* ToString(PlayerLoopTiming timing);

} // namespace Engine
