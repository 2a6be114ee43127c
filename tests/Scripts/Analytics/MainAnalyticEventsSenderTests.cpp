/*
 * Tests the analytics sender against a recording service. The fixture wires the sender to fakes
 * and small real providers that the tests keep hold of, so a test can change a skin, a location or
 * a switch between two calls and see it in the next event. Events are compared as whole JSON
 * strings, which pins the key order as well as the values. The last tests cover the start of the
 * session, the container binding and the refusal of null arguments.
 */
#include "Scripts/Analytics/AnalyticsServiceInstaller.h"
#include "Scripts/Analytics/MainAnalyticEventsSender.h"
#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/Gameplay/State/PlayerStats.h"
#include "tests/Scripts/Analytics/AnalyticsFakes.h"
#include "tests/Scripts/Gameplay/TempAssets.h"

#include "packages/backend/Runtime/User/UserIdProvider.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/tasks/TaskHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Game::Analytics::IMainAnalyticEventsSender;
using Game::Analytics::MainAnalyticEventsSender;
using Game::Analytics::WindowTrigger;
using Game::Gameplay::GameResult;
using Game::Gameplay::PlayerStats;

namespace {

// The sender over a recording analytics service, two skins ("CatSkin", "CorgiSkin"), the user "u-1",
// sound on, music off, vibration on and low fidelity, and no content scene loaded yet.
class SenderTest : public ::testing::Test {
protected:
    SenderTest() {
        userIds->SetUserId("u-1");
    }

    // Uses at, so an index past the recorded events throws instead of reading outside the vector.
    std::string SentJson(std::size_t index) const { return analytics->sent.at(index)->ToJson().dump(); }

    // Members are built in the order declared here and destroyed in reverse. The settings need the
    // folder, the skin selection needs the settings, and the sender takes the objects above it, so
    // it has to stay last.
    Engine::EngineRuntime runtime;
    GameplayTests::TempAssets folder;
    std::shared_ptr<Game::Gameplay::GameplaySettings> gameplaySettings =
        AnalyticsTests::SettingsWithSkins(folder, {"CatSkin", "CorgiSkin"});
    std::shared_ptr<AnalyticsTests::RecordingAnalyticsService> analytics = std::make_shared<AnalyticsTests::RecordingAnalyticsService>();
    std::shared_ptr<Kelmora::Backend::User::UserIdProvider> userIds =
        std::make_shared<Kelmora::Backend::User::UserIdProvider>();
    std::shared_ptr<AnalyticsTests::Switches> settings = std::make_shared<AnalyticsTests::Switches>();
    std::shared_ptr<Game::Gameplay::PlayerSkinSelection> skins =
        std::make_shared<Game::Gameplay::PlayerSkinSelection>(gameplaySettings);
    std::shared_ptr<Game::Scene::CurrentLocationProvider> location =
        std::make_shared<Game::Scene::CurrentLocationProvider>();
    MainAnalyticEventsSender sender{analytics, userIds, settings, skins, location};
};

// The counters all differ and none is zero, so two swapped fields or a dropped one would show in
// the JSON. The start time of 10 seconds feeds the duration.
PlayerStats SomeStats() {
    PlayerStats stats;
    stats.startTime = 10.0f;
    stats.maxLevel = 7;
    stats.currentLevel = 5;
    stats.enemiesUnitCount = 31;
    stats.neutralUnitCount = 12;
    stats.captureByEnemyCount = 4;
    stats.captureByObstacleCount = 3;
    stats.captureLeader = 2;
    stats.boosterUseCount = 6;
    return stats;
}

} // namespace

TEST_F(SenderTest, EachOperationSendsOneEventWrittenUnderItsNamesInDeclaredOrder) {
    // The level durations come from this clock: 105.9 less the start time of 10 is 95.9, sent as
    // 95, and the default stats of the exit case start at 0 and give 105. The fraction is cut off,
    // not rounded.
    Engine::Time::Mutable().time = 105.9;
    // One row for each call, with the event name and the exact JSON expected. The location is null
    // because no location id has been set, and leader_id is the name of the first skin, which is
    // selected from the start.
    const struct {
        const char* operation;
        std::function<void(IMainAnalyticEventsSender&)> send;
        const char* name;
        const char* json;
    } cases[] = {
        {"privacy", [](IMainAnalyticEventsSender& s) { s.SendPrivacyClose(); }, "Start Privacy Close",
         R"({"game_time":0})"},
        {"settings change", [](IMainAnalyticEventsSender& s) { s.SendGameSettingsChange(); }, "Game Settings",
         R"({"sound":"On","music":"Off","vibration":"On","graphics":"Off","game_time":0})"},
        {"initial settings", [](IMainAnalyticEventsSender& s) { s.SendInitialGameSettings(); }, "Game Settings",
         R"({"sound":"On","music":"Off","vibration":"On","graphics":"Off","game_time":0})"},
        {"window open", [](IMainAnalyticEventsSender& s) { s.SendWindowOpen("LeaveWindow", WindowTrigger::OpenButton); },
         "UI Window Open", R"({"location":null,"id":"LeaveWindow","open_trigger":"OpenButton","game_time":0})"},
        {"window close", [](IMainAnalyticEventsSender& s) { s.SendWindowClose("LeaveWindow", WindowTrigger::Auto); },
         "UI Window Close", R"({"location":null,"id":"LeaveWindow","close_trigger":"Auto","game_time":0})"},
        {"tap outside", [](IMainAnalyticEventsSender& s) { s.SendWindowClose("SettingsWindow", WindowTrigger::TapOutOfWindow); },
         "UI Window Close", R"({"location":null,"id":"SettingsWindow","close_trigger":"TapOutOfWindow","game_time":0})"},
        {"booster", [](IMainAnalyticEventsSender& s) { s.SendBoosterUse(); }, "Booster Use",
         R"({"leader_id":"CatSkin","game_time":0})"},
        {"start button", [](IMainAnalyticEventsSender& s) { s.SendStartButtonClick(); }, "Start Button Click",
         R"({"leader_id":"CatSkin","game_time":0})"},
        {"level start", [](IMainAnalyticEventsSender& s) { s.SendLevelStart(); }, "Level Start",
         R"({"leader_id":"CatSkin","game_time":0})"},
        {"level end", [](IMainAnalyticEventsSender& s) { s.SendLevelEnd(1, SomeStats(), GameResult::WinByCapturingAll); },
         "Level End",
         R"({"leader_id":"CatSkin","leaderboard_place":1,"result":"WinByCapturingAll","duration_gametime":95,)"
         R"("max_level":7,"final_level":5,"enemies_unit_cnt":31,"neutral_unit_cnt":12,"capture_by_enemy_cnt":4,)"
         R"("capture_by_obstacle_cnt":3,"capture_leader":2,"booster_use_cnt":6,"game_time":0})"},
        {"level exit", [](IMainAnalyticEventsSender& s) { s.SendLevelEnd(4, PlayerStats{}, GameResult::Exit); },
         "Level End",
         R"({"leader_id":"CatSkin","leaderboard_place":4,"result":"Exit","duration_gametime":105,)"
         R"("max_level":0,"final_level":0,"enemies_unit_cnt":0,"neutral_unit_cnt":0,"capture_by_enemy_cnt":0,)"
         R"("capture_by_obstacle_cnt":0,"capture_leader":0,"booster_use_cnt":0,"game_time":0})"},
    };
    for (const auto& c : cases) {
        // Each row starts from an empty list, so index 0 below is the event of this row.
        analytics->sent.clear();
        c.send(sender);
        // An assert, not an expect, because the next lines read the first element.
        ASSERT_EQ(analytics->sent.size(), 1u) << c.operation;
        EXPECT_EQ(analytics->sent[0]->Name(), c.name) << c.operation;
        EXPECT_EQ(SentJson(0), c.json) << c.operation;
    }
    EXPECT_TRUE(analytics->calls.empty()) << "sending starts nothing";
    // The clock is shared by the whole process, so it goes back to zero for the tests that follow.
    Engine::Time::Mutable().time = 0.0;
}

// The sender may not cache what it reads: each change below lies between two calls and must show
// in the later event alone.
TEST_F(SenderTest, ValuesAreReadAtEachCall) {
    sender.SendBoosterUse();
    skins->SetSelectedSkinIndex(1);
    sender.SendBoosterUse();
    location->SetCurrentLocationId("MainMenu");
    sender.SendWindowOpen("LeaveWindow", WindowTrigger::OpenButton);
    settings->music = true;
    settings->highFidelity = true;
    sender.SendGameSettingsChange();

    // The JSON is read after all the changes, so the first event still naming "CatSkin" also shows
    // that an event holds the values of its own call.
    ASSERT_EQ(analytics->sent.size(), 4u);
    EXPECT_EQ(SentJson(0), R"({"leader_id":"CatSkin","game_time":0})");
    EXPECT_EQ(SentJson(1), R"({"leader_id":"CorgiSkin","game_time":0})");
    EXPECT_EQ(SentJson(2), R"({"location":"MainMenu","id":"LeaveWindow","open_trigger":"OpenButton","game_time":0})");
    EXPECT_EQ(SentJson(3), R"({"sound":"On","music":"On","vibration":"On","graphics":"On","game_time":0})");
}

// Performance info must be allowed before the session starts, and the user id is looked up when
// the call is made: the fixture set "u-1" before the sender was built, yet "u-7" is what arrives.
TEST_F(SenderTest, InitializeAllowsPerformanceInfoThenStartsTheSessionForTheCurrentUser) {
    userIds->SetUserId("u-7");
    // The fake service finishes without waiting, so the task is complete as soon as Start returns
    // and no frame has to run.
    Engine::TaskHandle<void> started = Engine::Start(sender.InitializeAsync({}));
    ASSERT_TRUE(started.IsCompletedSuccessfully());
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"AllowSendPerformanceInfo true", "Initialize u-7"}));
    EXPECT_TRUE(analytics->sent.empty());

    // The same sender is started a second time, now with a service that throws. The error must
    // come out through the task, not be swallowed.
    analytics->failInitialize = true;
    Engine::TaskHandle<void> failed = Engine::Start(sender.InitializeAsync({}));
    ASSERT_TRUE(failed.IsFaulted());
    // The handle stores the exception as a pointer, so it is rethrown to check its type.
    EXPECT_THROW(std::rethrow_exception(failed.Exception()), Engine::InvalidOperationException);
}

TEST_F(SenderTest, TheInstallerBindsOneSenderToTheInterface) {
    auto container = Engine::DI::DiContainer::Create();
    // These five bindings are the services that the sender's constructor takes.
    container->Bind<Kelmora::Analytics::IAnalyticsService>().FromInstance(analytics);
    container->Bind<Kelmora::Backend::User::IUserIdProvider>().FromInstance(userIds);
    container->Bind<Game::Settings::ISettings>().FromInstance(settings);
    container->Bind<Game::Gameplay::PlayerSkinSelection>().FromInstance(skins);
    container->Bind<Game::Scene::CurrentLocationProvider>().FromInstance(location);
    container->Install<Game::Analytics::AnalyticsServiceInstaller>();

    auto first = container->Resolve<std::shared_ptr<IMainAnalyticEventsSender>>();
    auto second = container->Resolve<std::shared_ptr<IMainAnalyticEventsSender>>();
    ASSERT_NE(dynamic_cast<MainAnalyticEventsSender*>(first.get()), nullptr);
    // Both lookups must give the same object, not a new sender for each user of the interface.
    EXPECT_EQ(first, second);
    first->SendStartButtonClick();
    // The event turning up in the fixture's recorder shows that the resolved sender was built over
    // the bound service.
    EXPECT_EQ(analytics->sent.size(), 1u);
}

// Tries the first and the last constructor argument, with the other four valid each time, so the
// null one is what causes the throw.
TEST_F(SenderTest, ANullServiceIsRefused) {
    EXPECT_THROW(MainAnalyticEventsSender(nullptr, userIds, settings, skins, location), Engine::ArgumentNullException);
    EXPECT_THROW(MainAnalyticEventsSender(analytics, userIds, settings, skins, nullptr), Engine::ArgumentNullException);
}
