#pragma once

namespace Engine {

// What a Delay counts.
enum class DelayType {
    // Scaled frame time (Time::deltaTime per poll): stands still at time scale 0.
    DeltaTime,
    // Unscaled frame time (Time::unscaledDeltaTime per poll).
    UnscaledDeltaTime,
    // Real time from the clock (Time::realtimeSinceStartup).
    Realtime,
};

} // namespace Engine
