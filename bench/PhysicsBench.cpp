// The physics step alone (sync, grid broadphase, exact tests, trigger callbacks) for crowds of units
// like the round's: each unit is a character controller with a trigger sphere on a child, in 10 packed
// crowds, with free units scattered between them, a floor and a few obstacles. Counters: colliders,
// contacts, time per collider and heap allocations per step (expected 0 once the buffers have grown).
//
//   build/release/bench/PhysicsBench --benchmark_filter=Step

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

namespace {

std::size_t allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace Engine;

// Stands in for the unit trigger script: looks at every contact it is given.
class ContactCounter : public MonoBehaviour {
public:
    void OnTriggerEnter(Collider& other) override { seen += other.isTrigger() ? 1 : 2; }
    void OnTriggerStay(Collider& other) override { seen += other.isTrigger() ? 1 : 2; }
    std::size_t seen = 0;
};

struct Arena {
    std::vector<std::vector<Transform*>> crowds;
};

Transform* MakeUnit(const Vector3& at) {
    GameObject* unit = GameObject::Create("Unit");
    unit->SetTag("Unit");
    unit->transform().SetPosition(at);
    auto* controller = unit->AddComponent<CharacterController>();
    controller->SetCenter({0, 1, 0});
    controller->SetRadius(0.4f);
    controller->SetHeight(2.0f);
    GameObject* trigger = GameObject::Create("Trigger");
    trigger->transform().SetParent(&unit->transform(), false);
    auto* sphere = trigger->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetCenter({0, 1, 0});
    sphere->SetRadius(0.6f);
    trigger->AddComponent<ContactCounter>();
    return &unit->transform();
}

// `units` in 10 crowds round a circle (packed grids, 0.9 apart), a quarter of them free, with obstacles.
// For 2,000 units the circle's radius is 40 and the free units and obstacles lie within 55 of the
// centre; the ground grows with the unit count so that the density, and with it the contacts per unit,
// stays the same for every size: the step's cost should then grow as the unit count.
Arena BuildArena(int units) {
    Arena arena;
    const float scale = std::sqrt(static_cast<float>(units) / 2000.0f);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> spread(-55.0f * scale, 55.0f * scale);
    const int free = units / 4;
    const int perCrowd = (units - free) / 10;
    for (int c = 0; c < 10; ++c) {
        const float angle = static_cast<float>(c) * 0.6283185f;
        const Vector3 center(40.0f * scale * std::cos(angle), 0.0f, 40.0f * scale * std::sin(angle));
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(perCrowd))));
        arena.crowds.emplace_back();
        for (int i = 0; i < perCrowd; ++i) {
            const Vector3 offset(0.9f * static_cast<float>(i % side - side / 2), 0.0f,
                                 0.9f * static_cast<float>(i / side - side / 2));
            arena.crowds.back().push_back(MakeUnit(center + offset));
        }
    }
    for (int i = 0; i < free; ++i)
        MakeUnit({spread(random), 0.0f, spread(random)});
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({140 * scale, 1, 140 * scale});
    for (int i = 0; i < 12 * units / 2000; ++i) {
        GameObject* obstacle = GameObject::Create("Obstacle");
        obstacle->SetTag("Obstacle");
        obstacle->transform().SetPosition({spread(random), 1.0f, spread(random)});
        obstacle->AddComponent<BoxCollider>()->SetSize({3, 2, 1});
    }
    return arena;
}

void Report(benchmark::State& state, std::size_t allocationsInLoop) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    const double steps = static_cast<double>(state.iterations());
    state.counters["colliders"] = static_cast<double>(world.ColliderCount());
    state.counters["contacts"] = static_cast<double>(world.ContactCount());
    state.counters["allocs/step"] = static_cast<double>(allocationsInLoop) / steps;
    state.counters["per_collider"] =
        benchmark::Counter(steps * static_cast<double>(world.ColliderCount()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Crowds standing still: every contact is a Stay.
void BM_StepSteadyCrowds(benchmark::State& state) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Arena");
    BuildArena(static_cast<int>(state.range(0)));
    Physics::Simulate(0.02f);
    Physics::Simulate(0.02f);
    const std::size_t before = allocations;
    for (auto _ : state)
        Physics::Simulate(0.02f);
    Report(state, allocations - before);
}

// Crowds marching across the arena: contacts with free units and obstacles start and end.
void BM_StepMarchingCrowds(benchmark::State& state) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Arena");
    Arena arena = BuildArena(static_cast<int>(state.range(0)));
    Physics::Simulate(0.02f);
    int tick = 0;
    std::size_t inLoop = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const float direction = (tick++ / 200) % 2 == 0 ? 1.0f : -1.0f;
        for (std::size_t c = 0; c < arena.crowds.size(); ++c) {
            const Vector3 step(0.1f * direction * (c % 2 == 0 ? 1.0f : -1.0f), 0.0f, 0.05f * direction);
            for (Transform* unit : arena.crowds[c])
                unit->SetPosition(unit->position() + step);
        }
        const std::size_t before = allocations;
        state.ResumeTiming();
        Physics::Simulate(0.02f);
        inLoop += allocations - before;
    }
    Report(state, inLoop);
}

// Character controllers of the crowds moving one frame's step over the floor and round obstacles.
void BM_ControllerMoves(benchmark::State& state) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Arena");
    Arena arena = BuildArena(static_cast<int>(state.range(0)));
    Physics::Simulate(0.02f);
    std::vector<CharacterController*> controllers;
    for (auto& crowd : arena.crowds)
        for (Transform* unit : crowd)
            controllers.push_back(unit->gameObject().GetComponent<CharacterController>());
    float direction = 1.0f;
    for (auto _ : state) {
        for (CharacterController* controller : controllers)
            controller->Move({0.05f * direction, 0.0f, 0.03f});
        direction = -direction;
    }
    state.counters["moves"] = benchmark::Counter(static_cast<double>(state.iterations() * controllers.size()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_StepSteadyCrowds)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepMarchingCrowds)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ControllerMoves)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);
