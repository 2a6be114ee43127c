#pragma once

#include "engine/core/ApplicationFacts.h"
#include "engine/core/IClock.h"
#include "engine/core/ManualClock.h"

#include <filesystem>
#include <functional>
#include <vector>
#include <memory>
#include <optional>

namespace Engine {

struct EngineOptions {
    // The real clock for the app; null means a ManualClock (tests).
    std::unique_ptr<IClock> clock;
    // Empty means a fresh temporary folder, removed again when the runtime ends.
    std::filesystem::path persistentDataPath;
    ApplicationFacts facts;
};

// Owns one run of the engine: the clock, the frame loop and the global state behind Time, SceneManager,
// Application and PlayerLoop. One runtime exists at a time; tests make one per test.
//
// One frame, in this order (each phase first polls its task continuations, then does its work, then runs
// the systems registered for it):
//   Initialization  pending scene loads and unloads complete (build, inject, Awake/OnEnable)
//   EarlyUpdate     input and web requests (systems)
//   FixedUpdate     0..n fixed steps of fixedDeltaTime taken from accumulated scaled time; per step:
//                   pending Start calls, FixedUpdate hooks, systems (fixed tickables, physics, triggers)
//   PreUpdate
//   Update          pending Start calls, Update hooks, systems (tickables)
//   PreLateUpdate   LateUpdate hooks, systems (late tickables)
//   PostLateUpdate  systems (camera rig, animators), then end-of-frame destroys, then freeing of what was
//                   destroyed a frame earlier
class EngineRuntime {
public:
    explicit EngineRuntime(EngineOptions options = {});
    ~EngineRuntime();
    EngineRuntime(const EngineRuntime&) = delete;
    EngineRuntime& operator=(const EngineRuntime&) = delete;

    static EngineRuntime* Current();

    // One frame with the time the clock moved since the previous frame.
    void RunFrame();
    // Advances the manual clock by `deltaSeconds` and runs a frame, `count` times.
    void RunFrames(int count, double deltaSeconds);
    // Runs frames until Application::Quit, or the given limits (frames or seconds of real time).
    void Run(std::optional<int> maxFrames, std::optional<double> maxSeconds);

    // Runs when this runtime ends, after every scene was unloaded: engine facilities that keep
    // process-wide state (physics world, navigation mesh, shader globals) reset it here.
    static void AtShutdown(std::function<void()> reset);

    IClock& Clock() { return *clock_; }
    ManualClock& Manual();
    const std::filesystem::path& PersistentDataPath() const { return persistentDataPath_; }

private:
    void RunFixedSteps();
    void ResetGlobals();

    std::unique_ptr<IClock> clock_;
    std::filesystem::path persistentDataPath_;
    bool ownsDataPath_ = false;
    double lastNow_ = 0.0;
    double fixedAccumulator_ = 0.0;
    std::vector<std::function<void()>> shutdownHooks_;
};

} // namespace Engine
