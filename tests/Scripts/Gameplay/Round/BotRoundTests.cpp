#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/Spawners/BotSpawner.h"
#include "tests/Scripts/Gameplay/Round/BotChaseRecorder.h"
#include "tests/Scripts/Gameplay/Round/GameplayRound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// One whole round of the gameplay scene, 90 s, the player walking squares, watched bot by bot.
class BotRound : public GameplayTests::GameplayRound, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The seed takes effect before anything of the round draws: the scene's first frame only loads.
        Engine::Random::InitState(GetParam());
        GameplayRound::SetUp();
    }

    GameplayTests::BotChaseRecorder::Figures PlayRound() {
        auto* spawner = Engine::GameObject::FindObjectOfType<Game::Gameplay::BotSpawner>();
        auto* zone = Engine::GameObject::FindObjectOfType<Game::DangerZone::DangerZoneController>();
        EXPECT_NE(spawner, nullptr);
        EXPECT_NE(zone, nullptr);
        if (spawner == nullptr || zone == nullptr)
            return {};
        // The bots start with their crowds on the next frames.
        Frames(2);
        WalkSquares();
        GameplayTests::BotChaseRecorder recorder(spawner->Bots(), *zone);
        while (zone->RemainTime() > 0.0f) {
            Frames(1);
            recorder.Sample(Step);
        }
        recorder.RecordEnd();
        std::printf("[ figures  ] seed %d: %s\n", GetParam(), recorder.Result().ToString().c_str());
        return recorder.Result();
    }
};

TEST_P(BotRound, BotsChaseOnlyWhatTheyCanTakeStayInTheZoneAndGather) {
    const GameplayTests::BotChaseRecorder::Figures figures = PlayRound();
    EXPECT_EQ(figures.membersAtStart, 50) << "five bots of ten";
    EXPECT_LE(figures.longestOwnRun, 0.5) << "chasing its own member: " << figures.ToString();
    EXPECT_LE(figures.longestForeignRun, 0.5) << "chasing another crowd's unit: " << figures.ToString();
    EXPECT_LE(figures.slowestReturn, 1.0) << "outside the zone: " << figures.ToString();
    EXPECT_GT(figures.membersAtEnd, figures.membersAtStart) << figures.ToString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotRound, ::testing::Values(0, 1, 2));

} // namespace
