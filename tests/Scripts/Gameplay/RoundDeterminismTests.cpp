/*
 * Plays the same scripted round twice in one process and requires both plays to leave equal
 * records. Each play builds its own engine runtime, reseeds the shared generator, installs the
 * services, loads the scene and only then attaches its recorders and joystick. The record collects
 * the outcome, the membership history, the contact counts and the feedback, so a difference along
 * the way shows even when the final places agree. Static hooks are put back at the end of a play,
 * so that the second starts as the first did.
 */
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "Scripts/Gameplay/State/GameStateController.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"
#include "tests/Scripts/Gameplay/ContentScene.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"
#include "tests/Scripts/Gameplay/RoundFakes.h"

#include "packages/common/Runtime/CommonTypes.h"
#include "packages/common/Runtime/Extensions/LinqExtensions.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Gameplay::CrowdLeader;

// What one play of the round leaves behind, compared whole between plays.
struct RoundRecord {
    // Stays 0 when no level end was reported. The default result is a real outcome, so it means
    // something only together with a place of 1 or more.
    int place = 0;
    Game::Gameplay::GameResult result = Game::Gameplay::GameResult::WinByTimer;
    int frames = 0;
    // Per leader of the round state, in its order: members and Level at the end, and the leader's place.
    std::vector<int> unitCounts;
    std::vector<int> levels;
    // Positions as text from Describe, one entry per leader and parallel to unitCounts and levels.
    std::vector<std::string> positions;
    // Every membership change of every leader, in the order they happened: "leader:Level:members".
    std::vector<std::string> levelChanges;
    // The trigger contacts after each physics step, and the player's feedback (one per gain or loss).
    std::vector<std::size_t> contactsPerStep;
    std::vector<Game::Haptics::FeedbackActionType> feedback;
};

// Everything a play draws from starts again from the same state. The engine's process-wide generator,
// where there is one, is seeded here as well.
void ReseedRandomness() {
    // Assigning a default-constructed generator returns it to its start state. Without this the
    // second play would go on from wherever the first left the sequence.
    Kelmora::Common::Extensions::LinqExtensions::Random() = {};
}

// std::to_string writes six decimals, so the comparison ignores smaller differences: 1.0000001 and
// 1.0 both read "1.000000".
std::string Describe(const Engine::Vector3& at) {
    return std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(at.z);
}

// The game's round scene on the manual clock at 20 frames a second with a scripted joystick; a fresh
// engine runtime and a fresh load of the scene every time.
RoundRecord PlayScriptedRound() {
    constexpr double Step = 0.05;
    RoundRecord record;
    // Declared ahead of the objects that use the engine, so it is destroyed after them when the
    // function returns.
    Engine::EngineRuntime runtime;
    auto log = std::make_shared<GameplayTests::LogRecorder>();
    Engine::Debug::SetLogHandler(log);
    ReseedRandomness();
    Kelmora::Common::CommonTypes::Register();
    Game::Gameplay::RegisterGameplayTypes();
    Engine::DI::Contexts::Attach();
    auto database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
    Engine::AssetDatabase::SetMain(database);
    Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    auto analytics = std::make_shared<GameplayTests::RecordingAnalyticEventsSender>();
    auto haptics = std::make_shared<GameplayTests::RecordingHapticController>();
    Engine::CancellationTokenSource session;
    // The services go in before the scene is requested, and the recorders are shared pointers, so
    // this function can still read them after the round.
    GameplayTests::InstallFirstSceneServices(
        database->Load<Game::Gameplay::GameplaySettings>("Resources/Gameplay/GameplaySettings.asset.json"),
        analytics, haptics, session.Token());

    auto load = GameplayTests::RequestContentScene(runtime, "Gameplay");
    runtime.RunFrames(1, Step);
    EXPECT_TRUE(load.IsDone());
    Engine::DI::SceneContext* context =
        Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneByName("Gameplay"));
    // The function returns a value, so the ASSERT macros, which need a void function, can't be
    // used here. A failed load returns the empty record instead, and its 0 frames then fail the
    // length assertion in the test.
    EXPECT_NE(context, nullptr) << "the gameplay scene did not load";
    if (context == nullptr)
        return record;
    GameplayTests::InitializeFirstSceneAudio(*context->ContainerPointer(), session.Token());
    auto state = context->ContainerPointer()->Resolve<std::shared_ptr<Game::Gameplay::GameStateController>>();
    // A copy, so that index i keeps naming the same leader in levelChanges even if the state's own
    // list changes during the round.
    const std::vector<CrowdLeader*> leaders = state->Leaders();
    std::vector<Engine::EventSubscription> subscriptions;
    for (std::size_t i = 0; i < leaders.size(); ++i) {
        // The callback holds an engine reference and asks it for the leader at each event, so a
        // leader that no longer exists is skipped. Leader 2 at level 1 with 7 members is written
        // as "2:1:7".
        Engine::Ref<CrowdLeader> leader = leaders[i];
        subscriptions.push_back(leaders[i]->OnLevelChanged().Subscribe([&record, leader, i] {
            if (CrowdLeader* changed = leader.Get())
                record.levelChanges.push_back(std::to_string(i) + ":" + std::to_string(changed->Level()) + ":" +
                                              std::to_string(changed->UnitCount()));
        }));
    }
    // One place after physics in the same fixed update, so each count describes the step that has
    // just been simulated.
    Engine::PlayerLoopSystemHandle contacts = Engine::PlayerLoop::AddSystem(
        Engine::PlayerLoopTiming::FixedUpdate, Engine::Physics::PlayerLoopOrder + 1, [&record] {
            record.contactsPerStep.push_back(Engine::PhysicsWorld::Instance().ContactCount());
        });

    // A replay's joystick: a square walk through the middle, turning every 4 s, then let go.
    struct Leg {
        double at;
        float x;
        float y;
    };
    // Twelve legs of 4 s each: every four legs go -x, -y, +x, +y and close one square, which makes
    // three squares. The last leg starts at 44 s and ends with the release at 48 s.
    const Leg legs[] = {{0, -1, 0}, {4, 0, -1}, {8, 1, 0}, {12, 0, 1}, {16, -1, 0}, {20, 0, -1},
                        {24, 1, 0}, {28, 0, 1}, {32, -1, 0}, {36, 0, -1}, {40, 1, 0}, {44, 0, 1}};
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    // The load has already used up clock time, so each entry is offset by the current time.
    // Otherwise the first leg would lie in the past.
    const double start = Engine::Time::realtimeSinceStartup();
    for (const Leg& leg : legs)
        source->Add(Engine::InputScriptEntry::Joystick(start + leg.at, Engine::Vector2(leg.x, leg.y)));
    source->Add(Engine::InputScriptEntry::JoystickRelease(start + 48.0));
    Engine::Input::SetSource(source);

    // 90 / 0.05 gives 1800 frames, and 40 more allow the round 92 s in all.
    const int roundFrames = static_cast<int>(90.0 / Step) + 40;
    // The frame in which the level end arrives is counted too, because the increment runs before
    // the condition is tested again.
    for (; record.frames < roundFrames && analytics->levelEnds.empty(); ++record.frames)
        runtime.RunFrames(1, Step);
    EXPECT_EQ(analytics->levelEnds.size(), 1u) << "the round ends by time or by capture";
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log->exceptions.empty()) << log->exceptions.front();
    EXPECT_TRUE(log->errors.empty()) << log->errors.front();

    if (!analytics->levelEnds.empty()) {
        record.place = analytics->levelEnds[0].place;
        record.result = analytics->levelEnds[0].result;
    }
    // Reads the list afresh, so these three vectors describe the leaders the state holds at the
    // end, which need not be the ones subscribed to above.
    for (CrowdLeader* leader : state->Leaders()) {
        record.unitCounts.push_back(leader->UnitCount());
        record.levels.push_back(leader->Level());
        record.positions.push_back(Describe(leader->transform().position()));
    }
    record.feedback = haptics->played;

    // The contact system and the level callbacks refer to the local record, so both are detached
    // before it is returned.
    contacts.Dispose();
    subscriptions.clear();
    state.reset();
    // The main database and the log handler are static settings that outlive this call, so they
    // are put back for the next play.
    Engine::AssetDatabase::SetMain(nullptr);
    Engine::Debug::ResetLogHandler();
    return record;
}

TEST(RoundDeterminism, TheSameScriptedRoundPlaysTheSameTwiceInOneProcess) {
    const RoundRecord first = PlayScriptedRound();
    const RoundRecord second = PlayScriptedRound();

    // 100 frames are 5 s of play. Two rounds that broke off at once would be equal without proving
    // anything.
    ASSERT_GT(first.frames, 100) << "a round long enough to say something";
    EXPECT_FALSE(first.levelChanges.empty()) << "crowds grew and shrank during the round";
    EXPECT_EQ(second.place, first.place);
    EXPECT_EQ(second.result, first.result);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(second.unitCounts, first.unitCounts);
    EXPECT_EQ(second.levels, first.levels);
    EXPECT_EQ(second.positions, first.positions);
    EXPECT_EQ(second.levelChanges, first.levelChanges);
    // Compares step by step, so it also catches plays that drift apart and come back to the same
    // final state.
    EXPECT_EQ(second.contactsPerStep, first.contactsPerStep);
    EXPECT_EQ(second.feedback, first.feedback);
}

} // namespace
