/*
 * Brings the engine's process-wide state up for one run, drives it frame by frame and tears it
 * down again. The constructor claims the single `current` slot, resets the shared statics and
 * takes a first clock reading. RunFrame turns clock movement into the Time values before it starts
 * the first phase, so the phases see the new frame's time; RunFrames and Run repeat it. The
 * destructor unloads scenes before it runs the shutdown hooks, and gives up the slot last.
 */
#include "engine/core/EngineRuntime.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace Engine {

namespace {

EngineRuntime* current = nullptr;

std::filesystem::path MakeTemporaryDataFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("arena-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder of this name can be left over from an earlier process that had the same pid, so it
    // is emptied first.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

} // namespace

EngineRuntime::EngineRuntime(EngineOptions options) : clock_(std::move(options.clock)) {
    if (current != nullptr)
        throw InvalidOperationException("Only one engine runtime can run at a time.");
    current = this;
    if (!clock_)
        clock_ = std::make_unique<ManualClock>();
    persistentDataPath_ = options.persistentDataPath;
    if (persistentDataPath_.empty()) {
        persistentDataPath_ = MakeTemporaryDataFolder();
        ownsDataPath_ = true;
    } else {
        std::filesystem::create_directories(persistentDataPath_);
    }
    // Must come before Configure, because ResetGlobals also calls Application::Reset.
    ResetGlobals();
    Application::Configure(persistentDataPath_, std::move(options.facts));
    // Baseline for the first frame: a clock that already reads 50 s yields only the time passed
    // since this line, not 50 s.
    lastNow_ = clock_->Now();
}

EngineRuntime::~EngineRuntime() {
    // An exception leaving a destructor would end the process, so what the quitting event or a
    // hook throws is logged and the teardown goes on.
    try {
        Application::quitting().Invoke();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
    SceneManager::UnloadEverything();
    ObjectLifecycle::ProcessDestroyQueue();
    for (auto& reset : shutdownHooks_) {
        try {
            reset();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    PlayerLoop::Clear();
    ObjectLifecycle::Reset();
    ResetGlobals();
    if (ownsDataPath_) {
        // With an error_code, a failed delete is reported here instead of being thrown out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(persistentDataPath_, ignored);
    }
    current = nullptr;
}

EngineRuntime* EngineRuntime::Current() {
    return current;
}

void EngineRuntime::AtShutdown(std::function<void()> reset) {
    if (current == nullptr)
        throw InvalidOperationException("No engine runtime is running.");
    current->shutdownHooks_.push_back(std::move(reset));
}

ManualClock& EngineRuntime::Manual() {
    auto* manual = dynamic_cast<ManualClock*>(clock_.get());
    if (manual == nullptr)
        throw InvalidOperationException("This runtime runs on a real clock.");
    return *manual;
}

void EngineRuntime::ResetGlobals() {
    Time::Mutable() = Time::State{};
    Application::Reset();
    Random::InitState(Random::DefaultSeed);
}

void EngineRuntime::RunFrames(int count, double deltaSeconds) {
    for (int i = 0; i < count; ++i) {
        Manual().Advance(deltaSeconds);
        RunFrame();
    }
}

void EngineRuntime::RunFrame() {
    Time::State& time = Time::Mutable();
    const double now = clock_->Now();
    const double elapsed = std::max(0.0, now - lastNow_);
    // Stored before the cap is applied, so stall time above the cap is dropped rather than made up
    // in later frames.
    lastNow_ = now;

    // Like the engine: a long stall (a breakpoint, a slow load) counts as at most maximumDeltaTime.
    time.unscaledDeltaTime = static_cast<float>(std::min<double>(elapsed, time.maximumDeltaTime));
    // With a cap of 0.1, a 2 s stall and a timeScale of 0.5 give unscaledDeltaTime 0.1 and
    // deltaTime 0.05.
    time.deltaTime = time.unscaledDeltaTime * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += time.unscaledDeltaTime;
    time.realtimeSinceStartup = now;
    ++time.frameCount;

    PlayerLoop::RunContinuations(PlayerLoopTiming::Initialization);
    SceneManager::ProcessPendingOperations();
    PlayerLoop::RunSystems(PlayerLoopTiming::Initialization);

    PlayerLoop::RunContinuations(PlayerLoopTiming::EarlyUpdate);
    PlayerLoop::RunSystems(PlayerLoopTiming::EarlyUpdate);

    RunFixedSteps();

    PlayerLoop::RunContinuations(PlayerLoopTiming::PreUpdate);
    PlayerLoop::RunSystems(PlayerLoopTiming::PreUpdate);

    PlayerLoop::RunContinuations(PlayerLoopTiming::Update);
    ObjectLifecycle::RunPendingStarts();
    ObjectLifecycle::RunUpdate();
    PlayerLoop::RunSystems(PlayerLoopTiming::Update);

    PlayerLoop::RunContinuations(PlayerLoopTiming::PreLateUpdate);
    ObjectLifecycle::RunLateUpdate();
    PlayerLoop::RunSystems(PlayerLoopTiming::PreLateUpdate);

    PlayerLoop::RunContinuations(PlayerLoopTiming::PostLateUpdate);
    PlayerLoop::RunSystems(PlayerLoopTiming::PostLateUpdate);
    ObjectLifecycle::ProcessDestroyQueue();
    ObjectLifecycle::FreeGraveyard(false);
}

void EngineRuntime::RunFixedSteps() {
    Time::State& time = Time::Mutable();
    fixedAccumulator_ += time.deltaTime;
    // Guard against float drift leaving a step a hair short.
    const double step = time.fixedDeltaTime;
    // With maximumDeltaTime 0.25 and fixedDeltaTime 0.1 the limit is 2 + 1 = 3. A full 0.25 frame
    // at timeScale 1 takes two steps and carries 0.05 over; at timeScale 4 it adds 1.0 and stops
    // after three steps.
    const int maxSteps = std::max(1, static_cast<int>(time.maximumDeltaTime / time.fixedDeltaTime) + 1);
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= step && steps < maxSteps) {
        fixedAccumulator_ -= step;
        ++steps;
        time.fixedTime += step;
        time.inFixedTimeStep = true;
        PlayerLoop::RunContinuations(PlayerLoopTiming::FixedUpdate);
        ObjectLifecycle::RunPendingStarts();
        ObjectLifecycle::RunFixedUpdate();
        PlayerLoop::RunSystems(PlayerLoopTiming::FixedUpdate);
        time.inFixedTimeStep = false;
    }
    // After hitting the limit, at most one step of debt is kept (0.7 becomes 0.1 in that example),
    // so a backlog cannot grow from frame to frame.
    if (steps == maxSteps)
        fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

void EngineRuntime::Run(std::optional<int> maxFrames, std::optional<double> maxSeconds) {
    const double start = clock_->Now();
    for (int frame = 0;; ++frame) {
        // Limits are tested between frames: maxFrames 0 runs nothing, and a quit requested during
        // a frame lets that frame finish.
        if (Application::quitRequested())
            return;
        if (maxFrames && frame >= *maxFrames)
            return;
        if (maxSeconds && clock_->Now() - start >= *maxSeconds)
            return;
        RunFrame();
    }
}

} // namespace Engine
