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
//
// Systems may be added and removed while a phase runs them: a removed one is only marked empty, so it
// is skipped and no entry moves; an added one waits in a side list and runs from the phase's next run.
// Both lists are tidied once the pass ends. A pass costs one call per system (no look-ups, no
// allocation), so thousands of animators and agents each holding a system stay linear.
class PlayerLoop {
public:
    static void AddContinuation(PlayerLoopTiming timing, std::function<bool()> poll);
    [[nodiscard]] static PlayerLoopSystemHandle AddSystem(PlayerLoopTiming timing, int order,
                                                          std::function<void()> system);

    static std::size_t ContinuationCount(PlayerLoopTiming timing);

    // For code that runs many items from one system and keeps the rules above for them: whether the
    // phase's systems are being run, how many passes over them have ended, and how many times the
    // loop was cleared (Clear drops every system).
    static bool RunningSystems(PlayerLoopTiming timing) { return PhaseOf(timing).running > 0; }
    static std::uint64_t PassesEnded(PlayerLoopTiming timing) { return PhaseOf(timing).passesEnded; }
    static std::uint64_t Clears() { return clears_; }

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
        std::vector<System> systems;     // by order, then registration; id 0 marks a removed entry
        std::vector<System> added;       // registered during a pass, merged in once it ends
        int running = 0;                 // passes over `systems` under way (a system may run the phase)
        bool holes = false;              // entries were marked removed during a pass
        std::uint64_t passesEnded = 0;   // outermost passes ended (when `added` joins `systems`)
    };
    static inline std::uint64_t clears_ = 0;
    static void Insert(std::vector<System>& systems, System system);
    static void Tidy(Phase& phase);
    static bool ClearOnce(Phase& phase);
    static std::array<Phase, PlayerLoopTimingCount>& Phases();
    static Phase& PhaseOf(PlayerLoopTiming timing) { return Phases()[static_cast<int>(timing)]; }
};

} // namespace Engine
