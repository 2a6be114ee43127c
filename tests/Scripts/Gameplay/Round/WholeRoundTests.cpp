/*
 * Checks the gameplay scene's contents and then plays one whole round in it, from spawn to the end
 * window. The analytics recorder tells when the round is over, the round state confirms it, and
 * the window requests must show the placement that analytics reported. The steps are ordered: the
 * joystick script is started first, frames run until a level end arrives, and the window is looked
 * for only after a further wait.
 */
#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/Spawners/BotSpawner.h"
#include "Scripts/Gameplay/Spawners/PlayerSpawnPoint.h"
#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/Gameplay/State/GameStateController.h"
#include "Scripts/UI/EndRoundWindow.h"
#include "tests/Scripts/Gameplay/Round/GameplayRound.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

using Game::Gameplay::GameResult;

namespace {

class WholeRound : public GameplayTests::GameplayRound {
protected:
    // Picks the end-round requests out of all main window requests by the type of their data.
    // Other windows give a null cast and are skipped, so the result holds one placement for each
    // request, and a window asked for twice shows up as two entries.
    std::vector<int> EndRoundWindows() const {
        std::vector<int> placements;
        for (const auto& request : windows->MainRequests())
            if (const auto* data = dynamic_cast<const Game::UI::EndRoundWindow::Data*>(request.data.get()))
                placements.push_back(data->Placement);
        return placements;
    }
};

TEST_F(WholeRound, TheSettingsNameTheGameplaySceneWithItsSpawnPointsBotSpawnerAndZone) {
    EXPECT_EQ(sceneName, "Gameplay");
    auto* spawnPoint = Engine::GameObject::FindObjectOfType<Game::Gameplay::PlayerSpawnPoint>();
    ASSERT_NE(spawnPoint, nullptr) << "no player spawn points in '" << sceneName << "'";
    EXPECT_FALSE(spawnPoint->SpawnPoints().empty());
    auto* bots = Engine::GameObject::FindObjectOfType<Game::Gameplay::BotSpawner>();
    ASSERT_NE(bots, nullptr) << "no bot spawner in '" << sceneName << "'";
    EXPECT_FALSE(bots->BotPrefabs().empty());
    EXPECT_GE(bots->SpawnPoints().size(), bots->BotPrefabs().size()) << "a point for every bot";
    auto* zone = Engine::GameObject::FindObjectOfType<Game::DangerZone::DangerZoneController>();
    ASSERT_NE(zone, nullptr) << "no danger zone in '" << sceneName << "'";
    EXPECT_GT(zone->RoundDuration(), 0.0f);
}

TEST_F(WholeRound, RunsFromSpawnToPlacementWithAScriptedJoystick) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(analytics->levelStarts, 1);
    auto* spawner = Engine::GameObject::FindObjectOfType<Game::Gameplay::BotSpawner>();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->Bots().size(), 5u) << "one bot per template";
    EXPECT_EQ(state->Leaders().size(), 6u) << "the player and the five bots are in play";

    WalkSquares();
    // The frame count covers 90 seconds plus 40 spare frames. It bounds the loop, so a round that
    // never ends fails the next assertion instead of hanging.
    const int roundFrames = static_cast<int>(90.0 / Step) + 40;
    for (int frame = 0; frame < roundFrames && analytics->levelEnds.empty(); ++frame)
        Frames(1);
    ASSERT_EQ(analytics->levelEnds.size(), 1u) << "the round ends by time or by capture";
    EXPECT_TRUE(state->IsGameOver());
    // A defeat or a capture asks for the window a second later.
    Frames(static_cast<int>(1.5 / Step));

    // Bound after the last frames have run, because another report added to the vector could move
    // its elements and leave the reference dangling.
    const auto& end = analytics->levelEnds[0];
    EXPECT_GE(end.place, 1);
    EXPECT_LE(end.place, 7) << "six leaders, or one more once the player has fallen";
    if (end.place == 1)
        EXPECT_TRUE(end.result == GameResult::WinByTimer || end.result == GameResult::WinByCapturingAll);
    else
        EXPECT_EQ(end.result, GameResult::Defeat);
    // Compares the whole list, so a missing, repeated or wrong window fails alike: place 3 must
    // give exactly {3}.
    EXPECT_EQ(EndRoundWindows(), std::vector<int>{end.place});
    EXPECT_EQ(analytics->levelEnds.size(), 1u) << "reported once";
}

} // namespace
