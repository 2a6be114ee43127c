#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "tests/Scripts/Gameplay/BotBehavior/BotScenario.h"

#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

using BotBehaviorTests::BotScenario;
using Engine::Vector3;
using Game::Gameplay::CrowdLeaderBot;
using Game::Gameplay::CrowdUnit;

namespace {

// A bot running the game's bot graph (assets/Gameplay/BotBehavior/BotGraph.asset.json) in the arena,
// walking at leader speed 4. Other crowds stand still (speed 0).
class BotGraphScenario : public BotScenario {
protected:
    static constexpr int FramesPerSecond = 50;

    CrowdLeaderBot* SpawnRunningBot(const Vector3& position, int level = 1,
                                    const Vector3& firstMember = Vector3()) {
        CrowdLeaderBot* bot = SpawnBot(position, level, firstMember);
        bot->Agent()->SetGraph(BotGraph());
        bot->SetSpeed(4.0f);
        bot->Agent()->SetEnabled(true);
        return bot;
    }
    // Runs frames until `done` holds or `seconds` have passed; whether it held.
    template <class Predicate>
    bool RunUntil(float seconds, Predicate done) {
        for (int i = 0; i < static_cast<int>(seconds * FramesPerSecond); ++i) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }
    static float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(BotGraphScenario, GraphOfTheGameLoadsWithEveryBindingChecked) {
    EXPECT_NE(BotGraph(), nullptr);
}

TEST_F(BotGraphScenario, BotWalksToAFreeUnitAndTakesIt) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0));
    CrowdUnit* unit = SpawnUnit(Vector3(6, 0, 3));

    EXPECT_TRUE(RunUntil(5.0f, [&] { return unit->Leader() == bot; }));
    EXPECT_EQ(bot->Level(), 2);
}

TEST_F(BotGraphScenario, BotHuntsDownAWeakerLoneLeader) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0), 3, Vector3(-1, 0, -2));
    GameplayTests::TestLeader* weak = SpawnLeader(Vector3(8, 0, 2));

    EXPECT_TRUE(RunUntil(6.0f, [&] { return !weak->enabled(); })) << "the lone leader was never taken";
    EXPECT_EQ(bot->Level(), 4);
}

TEST_F(BotGraphScenario, BotRunsFromAStrongerCrowd) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0));
    GameplayTests::TestLeader* strong = SpawnCrowd(Vector3(4, 0, 0), 5, Vector3(6, 0, -3), Vector3(0, 0, 2));
    const float start = Flat(bot->transform().position(), strong->transform().position());

    Frames(FramesPerSecond);
    EXPECT_GT(Flat(bot->transform().position(), strong->transform().position()), start + 2.0f);
    EXPECT_EQ(bot->Level(), 1);
}

TEST_F(BotGraphScenario, BotOutsideAShrunkZoneWalksBackIn) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(14, 0, 0));
    CloseZoneTo(10.0f);

    EXPECT_TRUE(RunUntil(3.0f, [&] { return zone->IsInRadius(bot->transform()); }));
}

TEST_F(BotGraphScenario, LoneBotRoams) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0));

    EXPECT_TRUE(RunUntil(3.0f, [&] { return Flat(bot->transform().position(), Vector3()) > 0.5f; }));
    EXPECT_TRUE(zone->IsInRadius(bot->transform()));
}

} // namespace
