#pragma once

namespace Engine {

// Frame time as the frame loop sees it. Scaled time (deltaTime, time) stops at time scale 0, and so do
// fixed steps; unscaled and real time go on.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static double fixedTime();
    static double realtimeSinceStartup();
    static int frameCount();
    static bool inFixedTimeStep();

    // Frame loop side.
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        float timeScale = 1.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double realtimeSinceStartup = 0.0;
        int frameCount = 0;
        bool inFixedTimeStep = false;
    };
    static State& Mutable();
};

} // namespace Engine
