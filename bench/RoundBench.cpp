// The round's per-frame work for 500, 2,000 and 8,000 units in 10 crowds: one frame of the engine loop
// with one physics step (trigger callbacks into the units' contact rules), the leaders placing their
// members on their formation slots and the members walking there through their character controllers.
// The leaders drive in circles, so members keep moving; the crowds are far enough apart never to touch,
// so the membership stays as built. A crowd of 800 has 500 ring slots: the members beyond stand parked
// round the crowd, still in the physics world.
//
// Time per frame should grow about linearly with the unit count: the "per_unit" counter stays roughly
// constant and the fitted complexity is O(N).
//
//   build/release/bench/RoundBench

#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/UnitSkinData.h"
#include "Scripts/Gameplay/UnitTrigger.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Engine;
using Game::Gameplay::CrowdLeader;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::GameplaySettings;
using Game::Gameplay::UnitSkinData;
using Game::Gameplay::UnitTrigger;

constexpr int CrowdCount = 10;
constexpr double Frame = 0.02;
constexpr float CircleRadius = 4.0f;

class BenchLeader : public CrowdLeader {
public:
    const std::vector<UnitSkinData>& UnitSkins() const override { return skins; }

private:
    std::vector<UnitSkinData> skins;
};

// The colliders of the unit and leader templates: a character controller on the object tagged "Unit"
// and a trigger sphere with the unit trigger on a child.
void AddBody(GameObject& object) {
    object.SetTag("Unit");
    auto* controller = object.AddComponent<CharacterController>();
    controller->SetCenter({0.0f, 0.5f, 0.0f});
    controller->SetRadius(0.3f);
    controller->SetHeight(1.0f);
    GameObject* trigger = GameObject::Create("Trigger");
    trigger->transform().SetParent(&object.transform(), false);
    auto* sphere = trigger->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetCenter({0.0f, 0.5f, 0.0f});
    sphere->SetRadius(0.5f);
    trigger->AddComponent<UnitTrigger>();
}

struct Crowd {
    BenchLeader* leader = nullptr;
    Vector3 centre;
};

std::vector<Crowd> BuildRound(int units, const std::shared_ptr<GameplaySettings>& settings) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->SetSize({400.0f, 1.0f, 200.0f});

    const std::vector<Vector3> rings = CrowdLeader::ComputeRingSlots(1.0f);
    std::vector<Crowd> crowds;
    const int perCrowd = units / CrowdCount;
    for (int c = 0; c < CrowdCount; ++c) {
        Crowd crowd;
        crowd.centre = Vector3(-150.0f + 75.0f * static_cast<float>(c % 5), 0.0f, c < 5 ? -40.0f : 40.0f);
        GameObject* object = GameObject::Create("Leader");
        object->transform().SetPosition(crowd.centre + Vector3(CircleRadius, 0.0f, 0.0f));
        crowd.leader = object->AddComponent<BenchLeader>();
        crowd.leader->Construct(settings, nullptr);
        crowd.leader->SetSpeed(4.0f);
        AddBody(*object);
        for (int i = 0; i < perCrowd; ++i) {
            // On its ring slot, or parked on an outer ring beyond the 500 slots.
            Vector3 at;
            if (i < static_cast<int>(rings.size())) {
                at = object->transform().position() + rings[static_cast<std::size_t>(i)];
            } else {
                const float angle = 0.1f * static_cast<float>(i);
                const float radius = 16.0f + 1.2f * static_cast<float>((i - 500) / 60);
                at = crowd.centre + Vector3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
            }
            GameObject* unitObject = GameObject::Create("Unit");
            unitObject->transform().SetPosition(at);
            CrowdUnit* unit = unitObject->AddComponent<CrowdUnit>();
            unit->Construct(settings);
            AddBody(*unitObject);
            crowd.leader->AddUnit(*unit);
        }
        crowds.push_back(crowd);
    }
    return crowds;
}

void BM_RoundFrame(benchmark::State& state) {
    EngineRuntime runtime;
    SceneManager::CreateScene("Round");
    auto settings = std::make_shared<GameplaySettings>();
    settings->SetMaxUnitCount(150);
    settings->SetMinSlowdownMultiplier(0.6f);
    settings->SetSlowdownCurve(AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    const int units = static_cast<int>(state.range(0));
    std::vector<Crowd> crowds = BuildRound(units, settings);

    float angle = 0.0f;
    auto driveLeaders = [&] {
        angle += 0.02f;
        for (const Crowd& crowd : crowds) {
            Transform& leader = crowd.leader->transform();
            leader.SetPosition(crowd.centre +
                               Vector3(CircleRadius * std::cos(angle), 0.0f, CircleRadius * std::sin(angle)));
            leader.SetRotation(Quaternion::LookRotation(Vector3(-std::sin(angle), 0.0f, std::cos(angle))));
        }
    };
    // Start calls, the switch to rings and the first contacts happen here, outside the timing.
    for (int i = 0; i < 5; ++i) {
        driveLeaders();
        runtime.RunFrames(1, Frame);
    }

    for (auto _ : state) {
        driveLeaders();
        runtime.RunFrames(1, Frame);
    }

    int members = 0;
    for (const Crowd& crowd : crowds)
        members += crowd.leader->UnitCount();
    state.SetComplexityN(units);
    state.counters["members"] = members;
    state.counters["contacts"] = static_cast<double>(PhysicsWorld::Instance().ContactCount());
    state.counters["per_unit"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * units,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_RoundFrame)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
