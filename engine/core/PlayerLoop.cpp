#include "engine/core/PlayerLoop.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace Engine {

namespace {
std::uint64_t nextSystemId = 1;
}

const char* ToString(PlayerLoopTiming timing) {
    switch (timing) {
    case PlayerLoopTiming::Initialization: return "Initialization";
    case PlayerLoopTiming::EarlyUpdate: return "EarlyUpdate";
    case PlayerLoopTiming::FixedUpdate: return "FixedUpdate";
    case PlayerLoopTiming::PreUpdate: return "PreUpdate";
    case PlayerLoopTiming::Update: return "Update";
    case PlayerLoopTiming::PreLateUpdate: return "PreLateUpdate";
    case PlayerLoopTiming::PostLateUpdate: return "PostLateUpdate";
    }
    return "Unknown";
}

PlayerLoopSystemHandle& PlayerLoopSystemHandle::operator=(PlayerLoopSystemHandle&& other) noexcept {
    if (this != &other) {
        Dispose();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void PlayerLoopSystemHandle::Dispose() {
    if (id_ != 0) {
        PlayerLoop::RemoveSystem(id_);
        id_ = 0;
    }
}

std::array<PlayerLoop::Phase, PlayerLoopTimingCount>& PlayerLoop::Phases() {
    static std::array<Phase, PlayerLoopTimingCount> phases;
    return phases;
}

void PlayerLoop::AddContinuation(PlayerLoopTiming timing, std::function<bool()> poll) {
    PhaseOf(timing).continuations.push_back(std::move(poll));
}

void PlayerLoop::Insert(std::vector<System>& systems, System system) {
    // After every system of the same or a lower order: registration order within an order. Most
    // systems share one order (every animator, every agent), so appending is the usual case.
    if (systems.empty() || systems.back().order <= system.order) {
        systems.push_back(std::move(system));
        return;
    }
    auto at = std::upper_bound(systems.begin(), systems.end(), system.order,
                               [](int value, const System& s) { return value < s.order; });
    systems.insert(at, std::move(system));
}

PlayerLoopSystemHandle PlayerLoop::AddSystem(PlayerLoopTiming timing, int order, std::function<void()> system) {
    Phase& phase = PhaseOf(timing);
    const std::uint64_t id = nextSystemId++;
    System entry{id, order, std::move(system)};
    if (phase.running > 0)
        phase.added.push_back(std::move(entry));
    else
        Insert(phase.systems, std::move(entry));
    return PlayerLoopSystemHandle(id);
}

std::size_t PlayerLoop::ContinuationCount(PlayerLoopTiming timing) {
    return PhaseOf(timing).continuations.size();
}

void PlayerLoop::RunContinuations(PlayerLoopTiming timing) {
    auto& list = PhaseOf(timing).continuations;
    // Only the items present at the start are polled; a poll may append (never remove) items.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::function<bool()> poll = std::move(list[i]);
        bool keep = false;
        try {
            keep = poll();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        if (keep)
            list[kept++] = std::move(poll);
    }
    // Move the items appended during the pass down behind the kept ones.
    std::move(list.begin() + static_cast<std::ptrdiff_t>(count), list.end(),
              list.begin() + static_cast<std::ptrdiff_t>(kept));
    list.resize(kept + (list.size() - count));
}

void PlayerLoop::RunSystems(PlayerLoopTiming timing) {
    Phase& phase = PhaseOf(timing);
    auto& systems = phase.systems;
    // Walked by index: removals during the pass only clear ids, additions go to `added`, so the vector
    // neither moves nor grows while a system (its std::function included) is running.
    const std::size_t count = systems.size();
    ++phase.running;
    for (std::size_t i = 0; i < count; ++i) {
        if (systems[i].id == 0)
            continue;
        try {
            systems[i].run();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    if (--phase.running == 0) {
        ++phase.passesEnded;
        Tidy(phase);
    }
}

void PlayerLoop::Tidy(Phase& phase) {
    if (phase.holes) {
        phase.holes = false;
        phase.systems.erase(std::remove_if(phase.systems.begin(), phase.systems.end(),
                                           [](const System& s) { return s.id == 0; }),
                            phase.systems.end());
    }
    if (phase.added.empty())
        return;
    std::vector<System> added = std::move(phase.added);
    phase.added.clear();
    for (System& system : added)
        Insert(phase.systems, std::move(system));
}

void PlayerLoop::RemoveSystem(std::uint64_t id) {
    for (Phase& phase : Phases()) {
        auto matches = [id](const System& s) { return s.id == id; };
        auto pending = std::find_if(phase.added.begin(), phase.added.end(), matches);
        if (pending != phase.added.end()) {
            phase.added.erase(pending);
            return;
        }
        auto it = std::find_if(phase.systems.begin(), phase.systems.end(), matches);
        if (it == phase.systems.end())
            continue;
        if (phase.running > 0) {
            // Possibly the running system itself: its function must outlive the call.
            it->id = 0;
            phase.holes = true;
        } else {
            phase.systems.erase(it);
        }
        return;
    }
}

void PlayerLoop::Clear() {
    // Destroying a continuation or a system may destroy a suspended coroutine frame whose teardown adds
    // work back (releasing one completion source releases another, which schedules its waiters), to
    // this phase or to one already cleared. Each list is moved out before it is destroyed, so nothing
    // is added to a vector while it clears, and the phases are swept again until a sweep finds nothing.
    ++clears_;
    bool found = true;
    while (found) {
        found = false;
        for (Phase& phase : Phases())
            found = ClearOnce(phase) || found;
    }
}

bool PlayerLoop::ClearOnce(Phase& phase) {
    bool found = !phase.continuations.empty() || !phase.added.empty();
    {
        auto continuations = std::move(phase.continuations);
        phase.continuations.clear();
        auto added = std::move(phase.added);
        phase.added.clear();
    }
    if (phase.running > 0) {
        // A pass is under way: its vector must not move; entries are only marked and go when it ends.
        for (System& system : phase.systems)
            system.id = 0;
        phase.holes = true;
    } else if (!phase.systems.empty()) {
        found = true;
        auto systems = std::move(phase.systems);
        phase.systems.clear();
    }
    return found;
}

} // namespace Engine
