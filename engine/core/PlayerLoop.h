#pragma once

#include "engine/core/PlayerLoopSystemHandle.h"
#include "engine/core/PlayerLoopTiming.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

// Per-phase lists the frame loop runs. Each run of a phase goes:
//   1. continuations (task resumptions): polled in registration order, kept while they return true;
//      ones added during this pass are first polled at the next run of the phase;
//   2. the engine's own work and the behaviours' hooks for that phase (see EngineRuntime);
//   3. systems (physics, animators, DI kernels), by ascending order, then registration order.
// An exception escaping a continuation or a system is logged and does not stop the frame; the
// continuation is dropped, the system stays.
class PlayerLoop {
public:
    static void AddContinuation(PlayerLoopTiming timing, std::function<bool()> poll);
    [[nodiscard]] static PlayerLoopSystemHandle AddSystem(PlayerLoopTiming timing, int order,
                                                          std::function<void()> system);

    static std::size_t ContinuationCount(PlayerLoopTiming timing);

    // Frame loop side.
    static void RunContinuations(PlayerLoopTiming timing);
    static void RunSystems(PlayerLoopTiming timing);
    static void RemoveSystem(std::uint64_t id);
    static void Clear();

private:
    struct System {
        std::uint64_t id;
        int order;
        std::function<void()> run;
    };
    struct Phase {
        std::vector<std::function<bool()>> continuations;
        std::vector<System> systems;
    };
    static std::array<Phase, PlayerLoopTimingCount>& Phases();
    static Phase& PhaseOf(PlayerLoopTiming timing) { return Phases()[static_cast<int>(timing)]; }
};

} // namespace Engine
