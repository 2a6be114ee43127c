/*
 * Plays whole rounds in the arena scene, with the controller, zone and player that its container
 * provides instead of ones built by hand. A test activates the player, spawns bots and lets frames
 * run, so time outs, demotions and scene unloading reach the controller through the game's own
 * objects. The results are then read from the analytics recording and the window requests.
 */
#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/Gameplay/State/GameStateController.h"
#include "Scripts/UI/EndRoundWindow.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/IInitializable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Engine::Vector3;
using Game::DangerZone::DangerZoneController;
using Game::Gameplay::GameResult;
using Game::Gameplay::GameStateController;
using GameplayTests::ArenaScenario;

namespace {

// The round in the arena, with the scene's own zone, player and bots.
class Round : public ArenaScenario {
protected:
    // Requests whose data belongs to another kind of window are skipped, so only end-of-round
    // windows count here.
    std::vector<int> EndRoundWindows() const {
        std::vector<int> placements;
        for (const auto& request : windows->MainRequests())
            if (const auto* data = dynamic_cast<const Game::UI::EndRoundWindow::Data*>(request.Request.Data().get()))
                placements.push_back(data->Placement);
        return placements;
    }
};

TEST_F(Round, TheInstallerBindsTheRoundStateTheZoneThePlayerAndTheBotFactory) {
    // Checked first, because the comparison below would also hold between two nulls.
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(container->Resolve<std::shared_ptr<Engine::DI::IInitializable>>(), state)
        << "bound to its hooks as well";
    EXPECT_EQ(analytics->levelStarts, 1) << "initialised when the scene's container started";
    // The container must hand out the zone that is in the scene, not make a second one.
    EXPECT_EQ(container->Resolve<DangerZoneController*>(),
              Engine::GameObject::FindObjectOfType<DangerZoneController>());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().name(), "Player") << "the arena's own, found although inactive";

    Game::Gameplay::CrowdLeaderBot* bot = SpawnBot(Vector3(10.0f, 0.0f, -10.0f));
    EXPECT_EQ(bot->Settings(), settings) << "the bot factory injects what it makes";
}

TEST_F(Round, TheZonesTimeOutEndsTheRoundWithThePlayerInFront) {
    ActivatePlayer(Vector3(-10.0f, 0.0f, 10.0f));
    SpawnBot(Vector3(10.0f, 0.0f, -10.0f));
    // The zone's own clock ends this round; the event is not raised by the test.
    Engine::GameObject::FindObjectOfType<DangerZoneController>()->SetRoundDuration(0.5f);
    Frames(1);
    GiveMembers(*player, 12, Vector3(-20.0f, 0.0f, 20.0f), Vector3(0.0f, 0.0f, -2.0f));
    Frames(30);
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_EQ(analytics->levelEnds[0].place, 1);
    EXPECT_EQ(analytics->levelEnds[0].result, GameResult::WinByTimer);
    // The leader counts towards its own level: 12 members and the leader make 13.
    EXPECT_EQ(analytics->levelEnds[0].stats.maxLevel, 13);
    EXPECT_EQ(EndRoundWindows(), std::vector<int>{1});
}

TEST_F(Round, TheLastBotDemotedIntoThePlayersCrowdWinsByCapturingAll) {
    ActivatePlayer(Vector3(-10.0f, 0.0f, 10.0f));
    Game::Gameplay::CrowdLeaderBot* bot = SpawnBot(Vector3(10.0f, 0.0f, -10.0f));
    Frames(1);
    // Demote takes the bot out of the round and returns it as a unit, which then joins the
    // player's crowd. That leaves the player as the only leader, so the report is expected at
    // once, before any frame runs. The capture also shows in the player's own stats as one leader
    // taken.
    player->AddUnit(*bot->Demote());
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_EQ(analytics->levelEnds[0].result, GameResult::WinByCapturingAll);
    EXPECT_EQ(analytics->levelEnds[0].place, 1);
    EXPECT_EQ(player->PlayerStats().captureLeader, 1);
    // Enough frames for the delayed window to appear, and for a second one if there were any.
    Frames(50);
    EXPECT_EQ(EndRoundWindows(), std::vector<int>{1});
}

TEST_F(Round, UnloadingTheSceneWithinTheSecondAfterTheDefeatOpensNoWindow) {
    ActivatePlayer(Vector3(-10.0f, 0.0f, 10.0f));
    SpawnBot(Vector3(10.0f, 0.0f, -10.0f));
    Frames(1);
    player->Defeat();
    // These frames start the wait for the window but do not finish it, so the unloading happens
    // while it is pending.
    Frames(10);
    // The other scene is made first, so that one remains when the arena is gone.
    Engine::SceneManager::CreateScene("Menu");
    auto unloading = Engine::SceneManager::UnloadSceneAsync("TestArena");
    Frames(60);
    ASSERT_TRUE(unloading->isDone());
    // Unloading must not add a report of its own: the defeat stays the only one.
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_EQ(analytics->levelEnds[0].result, GameResult::Defeat);
    EXPECT_TRUE(EndRoundWindows().empty());
}

} // namespace
