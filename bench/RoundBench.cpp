// The round as a phone runs it, built from the game's own templates and scenes.
//
// BM_RoundFrame/<units>: one frame of the engine loop for 500, 2,000 and 8,000 units in 10 crowds, on the
// test arena scene (its installer, navigation mesh and obstacles) with a wide floor added. Units come
// from the unit templates (animator, skinned renderer, weight label, zone component, unit trigger) and
// leaders from the bot leader template (navigation agent, animator, label); the bench drives the leaders
// in circles itself, so each bot's behaviour-graph agent is disabled, as is the danger zone, so that the
// round never ends. A frame holds one physics step (trigger callbacks into the contact rules), the
// leaders placing their members on their formation slots, the members walking there through their
// character controllers, and every animator's and agent's own step. The crowds are far enough apart
// never to touch, so the membership stays as built. A crowd of 800 has 500 ring slots: the members beyond
// stand parked round the crowd, still in the physics world. Time per frame should grow about linearly
// with the unit count: "per_unit" stays roughly constant and the fitted complexity is O(N).
//
// BM_WholeRound/<extra>: the game's round scene (assets/Content/Scenes/Gameplay.scene.json, from its content
// bundle) played from load to the end of the round on the manual clock at 60 frames per simulated second, the
// player steered by a scripted joystick (squares through the middle, then let go). "sim_s_per_wall_s" is
// simulated seconds per wall-clock second. With an argument above 0 that many extra unit spawners stand on a
// grid over the arena, each keeping one free unit, so the round starts with about that many units.
//
//   build/release/bench/RoundBench [--benchmark_filter=RoundFrame|WholeRound]

#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "Scripts/Gameplay/Spawners/UnitSpawner.h"
#include "tests/Scripts/Gameplay/ContentScene.h"
#include "tests/Scripts/Gameplay/RoundFakes.h"

#include "packages/common/Runtime/CancellationTokenIds.h"
#include "packages/common/Runtime/CommonTypes.h"
#include "packages/obek/Runtime/AudioModuleInstaller.h"
#include "packages/obek/Runtime/Settings/IAudioSettings.h"
#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using Game::Gameplay::CrowdLeaderBot;
using Game::Gameplay::CrowdUnit;

// Keeps the benchmark's output to its table: the round's own log lines are not what is measured.
class QuietLog : public ILogHandler {
public:
    void LogFormat(LogType, const Object*, std::string_view, const std::vector<FormatArg>&) override {}
    void LogException(std::exception_ptr, const Object*) override {}
};

// The engine set up as the game's first scene leaves it for a round, then `scene` loaded and one frame
// run. Destroy it before the runtime.
class RoundSetup {
public:
    explicit RoundSetup(const std::string& scene) {
        Debug::SetLogHandler(std::make_shared<QuietLog>());
        Kelmora::Common::CommonTypes::Register();
        Game::Gameplay::RegisterGameplayTypes();
        DI::Contexts::Attach();
        database = std::make_shared<AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
        AssetDatabase::SetMain(database);
        SceneManager::AddSceneSource(std::make_shared<AssetSceneSource>(database));
        auto settings = database->Load<Game::Gameplay::GameplaySettings>(
            "Resources/Gameplay/GameplaySettings.asset.json");
        InstallServices(settings);
        // The game's scenes come through the content stand-in; the test scenes are plain scene files.
        if (SceneManager::HasScene(scene))
            SceneManager::LoadScene(scene);
        else
            GameplayTests::RequestContentScene(*EngineRuntime::Current(), scene);
        EngineRuntime::Current()->RunFrames(1, 0.02);
        container = DI::SceneContext::ForScene(SceneManager::GetSceneByName(scene))->ContainerPointer();
        container->Resolve<std::shared_ptr<Kelmora::AudioModule::Settings::IAudioSettings>>()
            ->Initialize(session.Token())
            .Forget();
        units = container->Resolve<std::shared_ptr<CrowdUnit::Factory>>();
    }
    ~RoundSetup() {
        units.reset();
        container.reset();
        AssetDatabase::SetMain(nullptr);
        Debug::ResetLogHandler();
    }
    RoundSetup(const RoundSetup&) = delete;
    RoundSetup& operator=(const RoundSetup&) = delete;

    std::shared_ptr<ObjectTemplate> Template(const std::string& path) const {
        return database->Load<ObjectTemplate>(path);
    }
    // A unit of the n-th kind of the game's unit templates.
    CrowdUnit* MakeUnit(int n, const Vector3& at) const {
        CrowdUnit* unit = units->Create(Template(UnitTemplate(n)));
        unit->transform().SetPosition(at);
        return unit;
    }
    static std::string UnitTemplate(int n) {
        static const char* const kinds[] = {"Cat", "Corgi", "Crab", "Dolphin", "Pigeon", "Wheel"};
        return std::string("Gameplay/Units/") + kinds[n % 6] + ".prefab.json";
    }

    std::shared_ptr<AssetDatabase> database;
    std::shared_ptr<DI::DiContainer> container;
    std::shared_ptr<CrowdUnit::Factory> units;
    std::shared_ptr<GameplayTests::RecordingAnalyticEventsSender> analytics =
        std::make_shared<GameplayTests::RecordingAnalyticEventsSender>();

private:
    // What the game's first scene binds for the round.
    void InstallServices(std::shared_ptr<Game::Gameplay::GameplaySettings> settings) {
        auto sender = analytics;
        auto haptics = std::make_shared<GameplayTests::RecordingHapticController>();
        CancellationToken token = session.Token();
        DI::ProjectContext::AddInstaller([settings, sender, haptics, token](DI::DiContainer& project) {
            project.BindInstance(settings);
            project.Bind<Game::Gameplay::PlayerSkinSelection>().AsSingle();
            project.Bind<Game::Haptics::HapticController>().FromInstance(haptics).AsSingle();
            project.Bind<Game::Analytics::IMainAnalyticEventsSender>().FromInstance(sender).AsSingle();
            project.Bind<Kelmora::UI::WindowsSystem::WindowManager>()
                .FromNewComponentOnNewGameObject()
                .AsSingle();
            project.Bind<Kelmora::GameCamera::ICameraUtility>()
                .To<GameplayTests::FlatCameraUtility>()
                .AsSingle();
            project.Bind<CancellationToken>()
                .WithId(Kelmora::Common::CancellationTokenIds::Session)
                .FromInstance(token)
                .AsSingle();
            // The audio module, as the first scene's installer component installs it (the round's
            // music zone needs its player).
            GameObject* audio = GameObject::Create("AudioModule");
            GameObject::DontDestroyOnLoad(audio);
            auto* installer = audio->AddComponent<Kelmora::AudioModule::AudioModuleInstaller>();
            installer->SetSettings(AssetDatabase::Main()->Load<Kelmora::AudioModule::AudioModuleSettings>(
                "Audio/AudioModuleSettings.asset.json"));
            project.Install(*installer);
        });
    }

    CancellationTokenSource session;
};

constexpr int CrowdCount = 10;
constexpr double Frame = 0.02;
constexpr float CircleRadius = 4.0f;

struct Crowd {
    CrowdLeaderBot* leader = nullptr;
    Vector3 centre;
};

// Crowd centres 48 apart in x and 84 in z, all inside the zone's start radius of 130.
Vector3 CrowdCentre(int c) {
    return Vector3(-96.0f + 48.0f * static_cast<float>(c % 5), 0.0f, c < 5 ? -42.0f : 42.0f);
}

std::vector<Crowd> BuildRound(const RoundSetup& setup, int units) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->SetSize({400.0f, 1.0f, 200.0f});

    auto bots = setup.container->Resolve<std::shared_ptr<CrowdLeaderBot::Factory>>();
    const auto botTemplate = setup.Template("Gameplay/Bots/BotCorgi.prefab.json");
    const std::vector<Vector3> rings = Game::Gameplay::CrowdLeader::ComputeRingSlots(1.0f);
    std::vector<Crowd> crowds;
    const int perCrowd = units / CrowdCount;
    for (int c = 0; c < CrowdCount; ++c) {
        Crowd crowd;
        crowd.centre = CrowdCentre(c);
        crowd.leader = bots->Create(botTemplate);
        crowd.leader->SetStartingUnits(nullptr, 0, 0.0f);
        crowd.leader->Agent()->SetEnabled(false);
        Transform& leader = crowd.leader->transform();
        leader.SetPosition(crowd.centre + Vector3(CircleRadius, 0.0f, 0.0f));
        for (int i = 0; i < perCrowd; ++i) {
            // On its ring slot, or parked on an outer ring beyond the 500 slots.
            Vector3 at;
            if (i < static_cast<int>(rings.size())) {
                at = leader.position() + rings[static_cast<std::size_t>(i)];
            } else {
                const float angle = 0.1f * static_cast<float>(i);
                const float radius = 16.0f + 1.2f * static_cast<float>((i - 500) / 60);
                at = crowd.centre + Vector3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
            }
            crowd.leader->AddUnit(*setup.MakeUnit(i, at));
        }
        crowds.push_back(crowd);
    }
    return crowds;
}

void BM_RoundFrame(benchmark::State& state) {
    EngineRuntime runtime;
    std::vector<Crowd> crowds;
    {
        RoundSetup setup("TestArena");
        GameObject::FindObjectOfType<Game::DangerZone::DangerZoneController>()->SetEnabled(false);
        const int units = static_cast<int>(state.range(0));
        crowds = BuildRound(setup, units);

        float angle = 0.0f;
        auto driveLeaders = [&] {
            angle += 0.02f;
            for (const Crowd& crowd : crowds) {
                Transform& leader = crowd.leader->transform();
                leader.SetPosition(crowd.centre + Vector3(CircleRadius * std::cos(angle), 0.0f,
                                                          CircleRadius * std::sin(angle)));
                leader.SetRotation(
                    Quaternion::LookRotation(Vector3(-std::sin(angle), 0.0f, std::cos(angle))));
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
}

// `count` unit spawners on a grid over the gameplay arena (100 by 100), clear of the obstacles.
void AddSpawners(const RoundSetup& setup, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const float spacing = 94.0f / static_cast<float>(side);
    int made = 0;
    for (int row = 0; row < side && made < count; ++row)
        for (int column = 0; column < side && made < count; ++column) {
            const Vector3 at(-47.0f + spacing * static_cast<float>(column), 0.0f,
                             -47.0f + spacing * static_cast<float>(row));
            if (std::fabs(std::fabs(at.x) - 20.0f) < 2.5f && std::fabs(at.z) < 2.5f)
                continue;
            GameObject* object = GameObject::Create("BenchUnitSpawner");
            object->transform().SetPosition(at);
            auto* spawner = object->AddComponent<Game::Gameplay::UnitSpawner>();
            spawner->Construct(setup.units);
            spawner->SetUnitPrefabs({setup.Template(RoundSetup::UnitTemplate(made))});
            ++made;
        }
}

void BM_WholeRound(benchmark::State& state) {
    constexpr double Step = 1.0 / 60.0;
    constexpr int MaxFrames = static_cast<int>(100.0 / Step);
    double simulated = 0.0;
    int frames = 0;
    int rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            EngineRuntime runtime;
            RoundSetup setup("Gameplay");
            AddSpawners(setup, static_cast<int>(state.range(0)));
            auto source = std::make_shared<ScriptedInputSource>();
            const double start = Time::realtimeSinceStartup();
            const Vector2 legs[] = {Vector2(0.0f, -1.0f), Vector2(1.0f, 0.0f), Vector2(0.0f, 1.0f),
                                    Vector2(-1.0f, 0.0f)};
            for (int i = 0; i < 16; ++i)
                source->Add(InputScriptEntry::Joystick(start + 4.0 * i, legs[i % 4]));
            source->Add(InputScriptEntry::JoystickRelease(start + 64.0));
            Input::SetSource(source);
            state.ResumeTiming();

            int frame = 0;
            for (; frame < MaxFrames && setup.analytics->levelEnds.empty(); ++frame)
                runtime.RunFrames(1, Step);

            state.PauseTiming();
            frames += frame;
            simulated += frame * Step;
            rounds += setup.analytics->levelEnds.empty() ? 0 : 1;
        }
        state.ResumeTiming();
    }
    state.counters["rounds_ended"] = rounds;
    state.counters["frames"] = frames;
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_RoundFrame)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_WholeRound)->Arg(0)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_WholeRound)->Arg(8000)->Iterations(1)->Unit(benchmark::kSecond);
