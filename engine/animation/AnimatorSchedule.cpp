#include "engine/animation/AnimatorSchedule.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectPointer.h"
#include "engine/core/PlayerLoop.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine {

namespace {

struct Scheduled {
    ObjectPointer<Animator> animator;
    // For one made during a pass over the phase's systems: the count of ended passes from which on it
    // runs.
    std::uint64_t from = 0;
};

struct ScheduleState {
    std::vector<Scheduled> animators; // creation order
    std::vector<Scheduled> waiting;   // made during a pass, creation order
    PlayerLoopSystemHandle system;
    std::uint64_t clears = 0; // PlayerLoop::Clears() when `system` was added
    int running = 0;          // passes of RunAll under way
};

constexpr PlayerLoopTiming Timing = PlayerLoopTiming::PostLateUpdate;
// How many animators ahead the pass asks for the ones it will update.
constexpr std::size_t PrefetchDistance = 8;

ScheduleState& State() {
    // Never destroyed: animators may be freed during static destruction, after the player loop.
    static ScheduleState* state = new ScheduleState();
    return *state;
}

// Moves the waiting animators whose first pass has come to the end of the list.
void Admit(ScheduleState& state, std::uint64_t passesEnded) {
    const auto due = std::find_if(state.waiting.begin(), state.waiting.end(),
                                  [passesEnded](const Scheduled& s) { return s.from > passesEnded; });
    state.animators.insert(state.animators.end(), state.waiting.begin(), due);
    state.waiting.erase(state.waiting.begin(), due);
}

} // namespace

void AnimatorSchedule::Add(Animator& animator) {
    ScheduleState& state = State();
    if (!state.system.IsRegistered() || state.clears != PlayerLoop::Clears()) {
        // The animators listed lost their updates with the cleared loop.
        state.animators.clear();
        state.waiting.clear();
        state.system = PlayerLoop::AddSystem(Timing, Animator::PlayerLoopOrder, [] { RunAll(); });
        state.clears = PlayerLoop::Clears();
    }
    const Scheduled entry{ObjectPointer<Animator>(&animator), 0};
    if (PlayerLoop::RunningSystems(Timing)) {
        Scheduled waiting = entry;
        waiting.from = PlayerLoop::PassesEnded(Timing) + 1;
        state.waiting.push_back(waiting);
        return;
    }
    Admit(state, PlayerLoop::PassesEnded(Timing));
    state.animators.push_back(entry);
}

void AnimatorSchedule::RunAll() {
    ScheduleState& state = State();
    Admit(state, PlayerLoop::PassesEnded(Timing));
    // Those made during the pass wait in `waiting`, so the list neither grows nor moves meanwhile; dead
    // ones are dropped once the outermost pass ends.
    const std::size_t count = state.animators.size();
    bool sawDead = false;
    ++state.running;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count)
            state.animators[i + PrefetchDistance].animator.Prefetch();
        Animator* animator = state.animators[i].animator.Get();
        if (animator == nullptr) {
            sawDead = true;
            continue;
        }
        try {
            animator->FrameUpdate();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        // Cleared meanwhile: the systems left in the pass are not run.
        if (PlayerLoop::Clears() != state.clears)
            break;
    }
    if (--state.running == 0 && sawDead)
        std::erase_if(state.animators, [](const Scheduled& s) { return s.animator.Get() == nullptr; });
}

} // namespace Engine
