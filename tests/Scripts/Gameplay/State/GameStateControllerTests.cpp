/*
 * Drives a round controller through time outs, defeats, departures and disposal, and checks what
 * it reports to analytics and which end-of-round windows it asks for. The fixture builds a scene
 * and an initialised controller; a test then registers leaders at chosen levels, raises an event
 * or calls the controller, and runs frames where the delayed window matters. Outcomes are read
 * back from two recordings: the analytics fake and the window manager's request list. Tests that
 * play several rounds replace both the controller and the player between them. The plain tests at
 * the end pin constructor checks, enum values and printed forms.
 */
#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/Gameplay/State/GameStateController.h"
#include "Scripts/Gameplay/State/PlayerStats.h"
#include "Scripts/UI/EndRoundWindow.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"
#include "tests/Scripts/Gameplay/RoundFakes.h"
#include "tests/Scripts/Gameplay/TestLeader.h"

#include "packages/ui/Runtime/WindowsSystem/WindowManager.h"

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Engine::GameObject;
using Game::DangerZone::DangerZoneController;
using Game::Gameplay::CrowdLeader;
using Game::Gameplay::CrowdLeaderPlayer;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::GameResult;
using Game::Gameplay::GameStateController;
using Game::UI::EndRoundWindow;
using GameplayTests::RecordingAnalyticEventsSender;
using GameplayTests::TestLeader;
using Kelmora::UI::WindowsSystem::WindowManager;

namespace {

// Frames of a quarter second: exact in binary, so the 1 s wait ends on a known frame.
constexpr double Frame = 0.25;

// A round built in code: a zone (a long round, so it never ends by itself), a window manager, the
// player's leader and bots that are plain test leaders. Levels are made by giving leaders plain units.
class RoundState : public ::testing::Test {
protected:
    // The controller is built last because it takes the zone, the window manager and the player as
    // pointers. Initialize already reports the level start, so a test on this fixture begins with
    // one start recorded.
    void SetUp() override {
        Engine::Debug::SetLogHandler(log);
        Engine::SceneManager::CreateScene("Round");
        zone = GameObject::Create("Zone")->AddComponent<DangerZoneController>();
        zone->SetRoundDuration(1000.0f);
        windows = GameObject::Create("Windows")->AddComponent<WindowManager>();
        player = GameObject::Create("Player")->AddComponent<CrowdLeaderPlayer>();
        state = std::make_shared<GameStateController>(zone, windows, player, analytics, session.Token());
        state->Initialize();
    }
    // The controller is released first, so that anything logged while it is destroyed still lands
    // in the log checked below. The front() calls run only when an expectation fails, which means
    // the list has an entry to show.
    void TearDown() override {
        state.reset();
        EXPECT_TRUE(log->errors.empty()) << log->errors.front();
        EXPECT_TRUE(log->exceptions.empty()) << log->exceptions.front();
        Engine::Debug::ResetLogHandler();
    }

    // The level is set before the bot is registered, so the controller meets it at full strength.
    // Names count up from Bot1.
    TestLeader* AddBot(int level) {
        TestLeader* bot = GameObject::Create("Bot" + std::to_string(++botCount))->AddComponent<TestLeader>();
        SetLevel(*bot, level);
        state->AddLeader(*bot);
        return bot;
    }
    // Units are only ever added, so a level can be raised but not lowered: asking for less than
    // the leader already has changes nothing.
    static void SetLevel(CrowdLeader& leader, int level) {
        while (leader.Level() < level)
            leader.AddUnit(*GameObject::Create("Unit")->AddComponent<CrowdUnit>());
    }
    void AddPlayer(int level) {
        SetLevel(*player, level);
        state->AddLeader(*player);
    }
    // Four frames make one second of game time at normal time scale.
    void Frames(int count) { runtime.RunFrames(count, Frame); }

    // The end-of-round windows asked for so far, by their placement.
    std::vector<int> EndRoundWindows() const {
        // Placements keep the order of the requests, so comparing with a one-element vector checks
        // both the placement and that there was a single request.
        std::vector<int> placements;
        for (const WindowManager::WindowOpenRequest& request : windows->MainRequests()) {
            EXPECT_EQ(request.Request.Type().fullName, "Game.UI.EndRoundWindow");
            EXPECT_EQ(request.Priority, 0);
            const auto* data = dynamic_cast<const EndRoundWindow::Data*>(request.Request.Data().get());
            // An EXPECT lets the function go on after a failure, hence the null check before the
            // placement is read. An ASSERT cannot be used here, because it returns without a
            // value.
            EXPECT_NE(data, nullptr) << "the window's data is its own record";
            if (data != nullptr)
                placements.push_back(data->Placement);
        }
        return placements;
    }
    std::vector<GameResult> Results() const {
        std::vector<GameResult> results;
        for (const RecordingAnalyticEventsSender::LevelEnd& end : analytics->levelEnds)
            results.push_back(end.result);
        return results;
    }

    // Declared first and so destroyed last: the other members are gone before the engine runtime
    // is.
    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
    std::shared_ptr<RecordingAnalyticEventsSender> analytics =
        std::make_shared<RecordingAnalyticEventsSender>();
    // Cancelling this source ends the session for controllers that were given its token. It cannot
    // be undone, so a test must not expect windows from those controllers afterwards.
    Engine::CancellationTokenSource session;
    // The three pointers are borrowed from components on scene objects; the fixture never deletes
    // them.
    DangerZoneController* zone = nullptr;
    WindowManager* windows = nullptr;
    CrowdLeaderPlayer* player = nullptr;
    std::shared_ptr<GameStateController> state;
    int botCount = 0;
};

TEST_F(RoundState, InitializeReportsTheLevelStartOnce) {
    EXPECT_EQ(analytics->levelStarts, 1);
    EXPECT_TRUE(analytics->levelEnds.empty());
    EXPECT_FALSE(state->IsGameOver());
}

// The placement is one more than the number of leaders with a strictly higher level, whatever the
// order of registration. A player at 12 against 12, 15, 4 and 3 has only the 15 above it and is
// second; at 5 against 7, 7 and 1 it has two above it and is third.
TEST_F(RoundState, ThePlayerRanksBeforeEveryLeaderOfEqualLevel) {
    const struct {
        const char* name;
        int playerLevel;
        std::vector<int> botLevels;
        bool playerFirst; // registered before the bots
        int placement;
    } cases[] = {
        {"five leaders, a tie at 12 below a 15", 12, {12, 15, 4, 3}, true, 2},
        {"the same, the player registered last", 12, {12, 15, 4, 3}, false, 2},
        {"alone", 1, {}, true, 1},
        {"strongest", 9, {8, 2}, false, 1},
        {"tied with all", 5, {5, 5, 5}, false, 1},
        {"below two", 5, {7, 7, 1}, true, 3},
    };
    for (const auto& round : cases) {
        // A new controller starts with no leaders, so those of the previous case do not count in
        // this one.
        state = std::make_shared<GameStateController>(zone, windows, player, analytics, session.Token());
        state->Initialize();
        if (round.playerFirst)
            AddPlayer(round.playerLevel);
        for (int level : round.botLevels)
            AddBot(level);
        if (!round.playerFirst)
            AddPlayer(round.playerLevel);
        EXPECT_EQ(state->GetPlayerPlacement(), round.placement) << round.name;
        // A fresh player for the next case.
        player = GameObject::Create("Player")->AddComponent<CrowdLeaderPlayer>();
    }
}

// Equal levels share a place and leave no gap after it. Levels 15, 12, 12 and 4 give places 1, 2,
// 2 and 3; raising the 4 to 13 gives 15, 13, 12 and 12, so that bot moves up to 2 and the player
// down to 3.
TEST_F(RoundState, LabelPlacesAreDenseRanksOfTheLevels) {
    AddPlayer(12);
    TestLeader* first = AddBot(15);
    TestLeader* tied = AddBot(12);
    TestLeader* last = AddBot(4);
    EXPECT_EQ(state->GetPlace(*first), 1);
    EXPECT_EQ(state->GetPlace(*player), 2);
    EXPECT_EQ(state->GetPlace(*tied), 2);
    EXPECT_EQ(state->GetPlace(*last), 3);

    EXPECT_TRUE(state->IsStronger(*first));
    EXPECT_FALSE(state->IsStronger(*tied)) << "equal is not stronger";
    EXPECT_FALSE(state->IsStronger(*last));
    SetLevel(*last, 13);
    EXPECT_TRUE(state->IsStronger(*last)) << "read at the moment of asking";
    EXPECT_EQ(state->GetPlace(*last), 2);
    EXPECT_EQ(state->GetPlace(*player), 3);
}

// The event is raised by hand, as the zone's own round lasts 1000 s. The player ties with a bot at
// level 6 and a tie counts for the player, so this is first place and a win. No frame is run
// before the window is checked.
TEST_F(RoundState, ATimeOutAsksForTheWindowAtOnceAndReportsWinByTimerForFirstPlace) {
    AddPlayer(6);
    AddBot(3);
    AddBot(6);
    zone->OnRoundFinished().Invoke();
    EXPECT_TRUE(state->IsGameOver());
    EXPECT_EQ(EndRoundWindows(), std::vector<int>{1});
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_EQ(analytics->levelEnds[0].place, 1);
    EXPECT_EQ(analytics->levelEnds[0].result, GameResult::WinByTimer);

    zone->OnRoundFinished().Invoke();
    EXPECT_EQ(analytics->levelEnds.size(), 1u) << "the round ends once";
    EXPECT_EQ(windows->MainRequests().size(), 1u);
}

TEST_F(RoundState, ATimeOutBehindTheLeaderIsADefeat) {
    AddPlayer(2);
    AddBot(3);
    zone->OnRoundFinished().Invoke();
    EXPECT_EQ(EndRoundWindows(), std::vector<int>{2});
    EXPECT_EQ(Results(), std::vector<GameResult>{GameResult::Defeat});
}

// Without the time out, the bot's fall would leave the player alone and win by capturing all, and
// the player's fall would be a defeat. Eight frames are two seconds, long enough for a delayed
// second window to show up.
TEST_F(RoundState, ADefeatInTheFrameAfterATimeOutSendsNothingMore) {
    AddPlayer(5);
    TestLeader* bot = AddBot(2);
    zone->OnRoundFinished().Invoke();
    bot->Defeat();
    player->Defeat();
    Frames(8);
    EXPECT_EQ(Results(), std::vector<GameResult>{GameResult::WinByTimer});
    EXPECT_EQ(EndRoundWindows(), std::vector<int>{1});
    EXPECT_TRUE(state->Leaders().empty()) << "later defeats still leave the list";
}

TEST_F(RoundState, ThePlayersDefeatEndsTheRoundAndTheWindowFollowsOneSecondLater) {
    AddPlayer(3);
    AddBot(4);
    AddBot(2);
    AddBot(8);
    // Taken before the defeat, to be compared with the stats in the report.
    const Game::Gameplay::PlayerStats stats = player->PlayerStats();
    player->Defeat();
    EXPECT_TRUE(state->IsGameOver());
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    // The place does not come from levels here. By level the player, at 3, would be third behind 8
    // and 4, but a defeated player comes after all the leaders still in play: three bots, so
    // fourth.
    EXPECT_EQ(analytics->levelEnds[0].place, 4) << "three bots left, the player after them";
    EXPECT_EQ(analytics->levelEnds[0].result, GameResult::Defeat);
    EXPECT_EQ(analytics->levelEnds[0].stats, stats);

    EXPECT_TRUE(EndRoundWindows().empty()) << "not at once";
    // Three frames are 0.75 s of the wait; the next one brings it to exactly 1 s.
    Frames(3);
    EXPECT_TRUE(EndRoundWindows().empty()) << "not before a whole second of game time has passed";
    Frames(1);
    EXPECT_EQ(EndRoundWindows(), std::vector<int>{4}) << "in the frame that completes the second";
    Frames(8);
    EXPECT_EQ(EndRoundWindows().size(), 1u);
}

TEST_F(RoundState, TheWindowWaitCountsGameTime) {
    AddPlayer(1);
    AddBot(2);
    player->Defeat();
    // At scale zero, twenty frames add up to 5 s of real time but no game time, so the wait stands
    // still. The five frames after the scale is restored give it 1.25 s.
    Engine::Time::SetTimeScale(0.0f);
    Frames(20);
    EXPECT_TRUE(EndRoundWindows().empty());
    Engine::Time::SetTimeScale(1.0f);
    Frames(5);
    EXPECT_EQ(EndRoundWindows(), std::vector<int>{2});
}

// What wins is being the only leader left, not having the highest level: the player is at 9 when
// the bot at 12 falls, and still gets first place.
TEST_F(RoundState, TheLastBotFallingWinsTheRoundByCapturingAll) {
    AddPlayer(9);
    TestLeader* strong = AddBot(12);
    TestLeader* weak = AddBot(2);
    weak->Defeat();
    EXPECT_FALSE(state->IsGameOver()) << "two leaders are still in play";
    EXPECT_TRUE(analytics->levelEnds.empty());
    EXPECT_EQ(state->Leaders().size(), 2u);

    strong->Defeat();
    EXPECT_TRUE(state->IsGameOver());
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_EQ(analytics->levelEnds[0].place, 1);
    EXPECT_EQ(analytics->levelEnds[0].result, GameResult::WinByCapturingAll);
    Frames(5);
    EXPECT_EQ(EndRoundWindows(), std::vector<int>{1});

    zone->OnRoundFinished().Invoke();
    EXPECT_EQ(analytics->levelEnds.size(), 1u) << "no longer listening to the zone";
}

// The first defeat takes the bot off the list and drops the controller's handler, so the second
// one cannot remove another leader. Two other bots stay in play to keep the round from being won
// meanwhile.
TEST_F(RoundState, ALeaderDefeatedAgainIsNoLongerListenedTo) {
    AddPlayer(5);
    TestLeader* demoted = AddBot(2);
    AddBot(3);
    AddBot(4);
    demoted->Defeat();
    EXPECT_EQ(state->Leaders().size(), 3u);
    demoted->Defeat();
    EXPECT_EQ(state->Leaders().size(), 3u);
    EXPECT_FALSE(state->IsGameOver());
    EXPECT_EQ(demoted->OnDefeated().HandlerCount(), 0u);
}

TEST_F(RoundState, LeavingTheMatchReportsExitOnceAndOpensNoWindow) {
    AddPlayer(2);
    AddBot(5);
    AddBot(1);
    state->LeaveMatch();
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_EQ(analytics->levelEnds[0].place, 2);
    EXPECT_EQ(analytics->levelEnds[0].result, GameResult::Exit);

    // Three further triggers that could each end a round: leaving again, a time out and the
    // player's defeat. None may add a report, and two seconds of frames show that no window was
    // left waiting.
    state->LeaveMatch();
    zone->OnRoundFinished().Invoke();
    player->Defeat();
    Frames(8);
    EXPECT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_TRUE(EndRoundWindows().empty());
}

TEST_F(RoundState, LeavingWithinTheSecondAfterTheDefeatReportsNothingMoreAndOpensNoWindow) {
    AddPlayer(2);
    AddBot(5);
    player->Defeat();
    // Half a second into the wait, so leaving has to cancel a window that is already pending. The
    // round was reported as a defeat, and no exit is added to it.
    Frames(2);
    state->LeaveMatch();
    Frames(8);
    EXPECT_EQ(Results(), std::vector<GameResult>{GameResult::Defeat});
    EXPECT_TRUE(EndRoundWindows().empty()) << "the main menu is on its way";
}

TEST_F(RoundState, LeavingAfterATimeOutReportsNothingMore) {
    AddPlayer(2);
    // A player without rivals is in first place, so the time out counts as a win.
    zone->OnRoundFinished().Invoke();
    state->LeaveMatch();
    EXPECT_EQ(Results(), std::vector<GameResult>{GameResult::WinByTimer});
}

TEST_F(RoundState, TheWindowDoesNotOpenOnceTheSceneWentOrTheSessionEnded) {
    const struct {
        const char* name;
        bool disposeState;
    } cases[] = {{"disposed with the scene", true}, {"session ended", false}};
    for (const auto& ending : cases) {
        state = std::make_shared<GameStateController>(zone, windows, player, analytics, session.Token());
        state->Initialize();
        AddPlayer(1);
        AddBot(3);
        player->Defeat();
        Frames(1);
        if (ending.disposeState) {
            state->Dispose();
            // A second Dispose must do no harm.
            state->Dispose();
        } else {
            session.Cancel();
        }
        Frames(8);
        EXPECT_TRUE(EndRoundWindows().empty()) << ending.name;
        player = GameObject::Create("Player")->AddComponent<CrowdLeaderPlayer>();
    }
}

// The handler counts show that the subscriptions are really gone, while the events raised
// afterwards show that nothing is reported. The bot's fall would otherwise leave the player alone
// and win the round.
TEST_F(RoundState, DisposeStopsListeningToTheZoneAndTheLeaders) {
    AddPlayer(3);
    TestLeader* bot = AddBot(2);
    state->Dispose();
    EXPECT_EQ(zone->OnRoundFinished().HandlerCount(), 0u);
    EXPECT_EQ(bot->OnDefeated().HandlerCount(), 0u);
    EXPECT_EQ(player->OnDefeated().HandlerCount(), 0u);
    zone->OnRoundFinished().Invoke();
    bot->Defeat();
    EXPECT_TRUE(analytics->levelEnds.empty());
}

TEST_F(RoundState, ALeaderWhoseObjectIsGoneNoLongerRanks) {
    AddPlayer(3);
    TestLeader* bot = AddBot(9);
    AddBot(1);
    EXPECT_EQ(state->GetPlayerPlacement(), 2);
    Engine::Object::Destroy(&bot->gameObject());
    // The destruction is given a frame to take effect, and the bot's pointer is not used again.
    // With the 9 gone, the player at 3 has only a 1 beside it and moves from second to first.
    Frames(1);
    EXPECT_EQ(state->GetPlayerPlacement(), 1);
    EXPECT_EQ(state->Leaders().size(), 2u);
}

// One service at a time is null while the others are valid, so each throw can be put down to that
// one argument. The check belongs to the constructor: Initialize is never called.
TEST(GameStateController, RefusesMissingServices) {
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Round");
    auto* zone = GameObject::Create("Zone")->AddComponent<DangerZoneController>();
    auto* windows = GameObject::Create("Windows")->AddComponent<WindowManager>();
    auto* player = GameObject::Create("Player")->AddComponent<CrowdLeaderPlayer>();
    auto sender = std::make_shared<RecordingAnalyticEventsSender>();
    EXPECT_THROW(GameStateController(nullptr, windows, player, sender, {}), Engine::ArgumentNullException);
    EXPECT_THROW(GameStateController(zone, nullptr, player, sender, {}), Engine::ArgumentNullException);
    EXPECT_THROW(GameStateController(zone, windows, nullptr, sender, {}), Engine::ArgumentNullException);
    EXPECT_THROW(GameStateController(zone, windows, player, nullptr, {}), Engine::ArgumentNullException);
}

// The numbers are part of what is reported, so reordering the enum would change the meaning of the
// reports. A value without a name prints as its number.
TEST(GameResult, ValuesAndNamesAreTheReportedOnes) {
    EXPECT_EQ(static_cast<int>(GameResult::WinByTimer), 0);
    EXPECT_EQ(static_cast<int>(GameResult::WinByCapturingAll), 1);
    EXPECT_EQ(static_cast<int>(GameResult::Exit), 2);
    EXPECT_EQ(static_cast<int>(GameResult::Defeat), 3);
    EXPECT_EQ(ToString(GameResult::WinByCapturingAll), "WinByCapturingAll");
    EXPECT_EQ(ToString(GameResult::Defeat), "Defeat");
    EXPECT_EQ(ToString(static_cast<GameResult>(7)), "7");
}

TEST(PlayerStats, IsAValueRecordWithAPrintableForm) {
    Game::Gameplay::PlayerStats stats;
    stats.startTime = 1.5f;
    stats.maxLevel = 14;
    stats.currentLevel = 9;
    stats.enemiesUnitCount = 3;
    stats.neutralUnitCount = 8;
    stats.captureByEnemyCount = 2;
    stats.captureByObstacleCount = 1;
    stats.captureLeader = 1;
    stats.boosterUseCount = 4;
    Game::Gameplay::PlayerStats copy = stats;
    EXPECT_EQ(copy, stats);
    // Changing one field of the copy is enough to make the two differ, and it leaves the source
    // alone: the text below still shows 4 boosters.
    copy.boosterUseCount = 5;
    EXPECT_NE(copy, stats);
    EXPECT_EQ(stats.ToString(),
              "PlayerStats { startTime = 1.5, maxLevel = 14, currentLevel = 9, enemiesUnitCount = 3, "
              "neutralUnitCount = 8, captureByEnemyCount = 2, captureByObstacleCount = 1, captureLeader = 1, "
              "boosterUseCount = 4 }");
}

// Two separately built records with the same placement are equal, so comparison goes by value and
// not by identity.
TEST(EndRoundWindowData, IsAValueRecordWithAPrintableForm) {
    EXPECT_EQ(EndRoundWindow::Data(3), EndRoundWindow::Data(3));
    EXPECT_NE(EndRoundWindow::Data(3), EndRoundWindow::Data(4));
    EXPECT_EQ(EndRoundWindow::Data(3).ToString(), "Data { Placement = 3 }");
}

} // namespace
