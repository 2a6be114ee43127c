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

PlayerLoopSystemHandle PlayerLoop::AddSystem(PlayerLoopTiming timing, int order, std::function<void()> system) {
    auto& systems = PhaseOf(timing).systems;
    const std::uint64_t id = nextSystemId++;
    auto at = std::upper_bound(systems.begin(), systems.end(), order,
                               [](int value, const System& s) { return value < s.order; });
    systems.insert(at, System{id, order, std::move(system)});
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
    auto& systems = PhaseOf(timing).systems;
    // Systems may be added or removed while they run: walk by id over a snapshot of ids.
    std::vector<std::uint64_t> ids;
    ids.reserve(systems.size());
    for (const System& s : systems)
        ids.push_back(s.id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(systems.begin(), systems.end(), [id](const System& s) { return s.id == id; });
        if (it == systems.end())
            continue;
        std::function<void()> run = it->run; // the system may remove itself while running
        try {
            run();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

void PlayerLoop::RemoveSystem(std::uint64_t id) {
    for (Phase& phase : Phases()) {
        auto& systems = phase.systems;
        systems.erase(std::remove_if(systems.begin(), systems.end(), [id](const System& s) { return s.id == id; }),
                      systems.end());
    }
}

void PlayerLoop::Clear() {
    for (Phase& phase : Phases()) {
        // Destroying a continuation may destroy a suspended coroutine frame that adds nothing back,
        // but move the lists out first so re-entrant additions land in a clean list.
        auto continuations = std::move(phase.continuations);
        phase.continuations.clear();
        continuations.clear();
        phase.systems.clear();
    }
}

} // namespace Engine
