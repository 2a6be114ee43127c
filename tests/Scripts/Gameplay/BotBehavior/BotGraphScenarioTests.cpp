/*
 * Runs the game's own bot graph on a bot in the arena and judges it by what the bot does over
 * time: whom it chases, where it walks and which level it reaches. Tests place crowds and units,
 * start the bot, and advance frames until a condition holds or a time limit runs out. Several of
 * them wait for a chase to begin, remove its reason, and require it to end within RecheckWithin.
 * The chased object is read from the running chase node, so these tests depend on the graph's
 * structure as well as on movement.
 */
#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "tests/Scripts/Gameplay/BotBehavior/BotScenario.h"
#include "tests/Scripts/Gameplay/BotBehavior/RunningChase.h"

#include "engine/behavior/BehaviorGraphAgent.h"
#include "engine/behavior/NavigateToTargetAction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Object.h"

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
    // Turns the tests' seconds into frame counts; a limit of 5 s is 250 frames.
    static constexpr int FramesPerSecond = 50;

    // The template's bot has speed 0 and a switched-off agent, so a graph, a speed and the switch
    // are all needed before it moves.
    CrowdLeaderBot* SpawnRunningBot(const Vector3& position, int level = 1,
                                    const Vector3& firstMember = Vector3(),
                                    const Vector3& gap = Vector3(2.0f, 0.0f, 0.0f)) {
        CrowdLeaderBot* bot = SpawnBot(position, level, firstMember, gap);
        bot->Agent()->SetGraph(BotGraph());
        bot->SetSpeed(4.0f);
        // Enabled last, so the agent has its graph and the bot its speed by the time it first
        // runs.
        bot->Agent()->SetEnabled(true);
        return bot;
    }
    // Runs frames until `done` holds or `seconds` have passed; whether it held.
    template <class Predicate>
    bool RunUntil(float seconds, Predicate done) {
        // The frame count is rounded down: 0.25 s gives 12 frames. A recheck every 0.2 s takes 10,
        // which leaves two spare.
        for (int i = 0; i < static_cast<int>(seconds * FramesPerSecond); ++i) {
            // Tested before each frame, so a condition that already holds costs no frame; the
            // final test after the loop covers the last one.
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }
    // Distance on the ground plane; differences in height are ignored.
    static float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    // The target of the bot's running "NavigateToTarget" node, or null when it chases nothing.
    static Engine::GameObject* Chased(const CrowdLeaderBot& bot) {
        const Engine::NavigateToTargetAction* chase = GameplayTests::RunningChase(bot.Agent()->root());
        return chase != nullptr ? chase->Target.Value().Get() : nullptr;
    }
    // Runs until the bot chases `target`; fails the test when it never does within 3 s.
    void UntilChasing(const CrowdLeaderBot& bot, const Engine::GameObject& target) {
        ASSERT_TRUE(RunUntil(3.0f, [&] { return Chased(bot) == &target; }))
            << "never chased " << target.name();
    }
    // Whether the bot stops chasing `target` within `seconds`.
    bool StopsChasingWithin(float seconds, const CrowdLeaderBot& bot, const Engine::GameObject& target) {
        // Chasing nothing counts as having stopped, because null differs from the target's
        // address. So does switching to another target.
        return RunUntil(seconds, [&] { return Chased(bot) != &target; });
    }
};

// The graph looks again at what it chases five times a second: a chase whose reason is gone ends within
// 0.2 s and a frame, and the graph chooses again.
constexpr float RecheckWithin = 0.25f;

// SetUp has registered the node types by now, which loading the graph relies on.
TEST_F(BotGraphScenario, GraphOfTheGameLoadsWithEveryBindingChecked) {
    EXPECT_NE(BotGraph(), nullptr);
}

TEST_F(BotGraphScenario, BotWalksToAFreeUnitAndTakesIt) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0));
    CrowdUnit* unit = SpawnUnit(Vector3(6, 0, 3));

    // The unit is about 6.7 away, some 1.7 s at speed 4, so 5 s leaves time for the decision and
    // the contact.
    EXPECT_TRUE(RunUntil(5.0f, [&] { return unit->Leader() == bot; }));
    EXPECT_EQ(bot->Level(), 2);
}

TEST_F(BotGraphScenario, BotHuntsDownAWeakerLoneLeader) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0), 3, Vector3(-1, 0, -2));
    GameplayTests::TestLeader* weak = SpawnLeader(Vector3(8, 0, 2));

    // A leader without members is taken itself, which shows as its leader component being
    // disabled. The bot then goes from Level 3 to 4.
    EXPECT_TRUE(RunUntil(6.0f, [&] { return !weak->enabled(); })) << "the lone leader was never taken";
    EXPECT_EQ(bot->Level(), 4);
}

TEST_F(BotGraphScenario, BotRunsFromAStrongerCrowd) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0));
    GameplayTests::TestLeader* strong = SpawnCrowd(Vector3(4, 0, 0), 5, Vector3(6, 0, -3), Vector3(0, 0, 2));
    const float start = Flat(bot->transform().position(), strong->transform().position());

    Frames(FramesPerSecond);
    // In one second at speed 4 the gap can grow by at most 4, so asking for more than 2 demands a
    // mostly direct flight while leaving room for the start.
    EXPECT_GT(Flat(bot->transform().position(), strong->transform().position()), start + 2.0f);
    EXPECT_EQ(bot->Level(), 1);
}

TEST_F(BotGraphScenario, BotOutsideAShrunkZoneWalksBackIn) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(14, 0, 0));
    // The bot stands at 14 and the edge moves to 10, so it has about 4 units to walk, roughly a
    // second.
    CloseZoneTo(10.0f);

    EXPECT_TRUE(RunUntil(3.0f, [&] { return zone->IsInRadius(bot->transform()); }));
}

TEST_F(BotGraphScenario, APickUpEndsOnceTheUnitHasJoinedTheBot) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0));
    CrowdUnit* unit = SpawnUnit(Vector3(10, 0, 0));
    UntilChasing(*bot, unit->gameObject());
    // Added directly while the bot is still on its way, so the chase has to end because of the
    // unit's new leader, not because the bot arrived.
    bot->AddUnit(*unit);
    EXPECT_TRUE(StopsChasingWithin(RecheckWithin, *bot, unit->gameObject())) << "it chases its own member";
}

TEST_F(BotGraphScenario, APickUpEndsOnceAnotherCrowdHasTakenTheUnit) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0), 3, Vector3(-1, 0, -2));
    GameplayTests::TestLeader* other = SpawnCrowd(Vector3(-10, 0, 8), 2, Vector3(-12, 0, 8));
    CrowdUnit* unit = SpawnUnit(Vector3(10, 0, 0));
    UntilChasing(*bot, unit->gameObject());
    // This raises the other crowd from Level 2 to 3, equal to the bot's. Equal crowds are neither
    // weaker nor stronger, so the unit can't be picked again as prey and the chase has to stop.
    other->AddUnit(*unit);
    EXPECT_TRUE(StopsChasingWithin(RecheckWithin, *bot, unit->gameObject()))
        << "it runs after a unit that now belongs to another crowd";
}

TEST_F(BotGraphScenario, AHuntEndsOnceThePreyHasGoneToAnotherCrowd) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0), 6, Vector3(-1, 0, -2), Vector3(-1, 0, 0));
    // The member at x = 9 is nearer to the bot than its leader at 11, which makes the member the
    // prey. The third crowd starts about 14.1 away, outside the detection radius of 12.
    GameplayTests::TestLeader* weak = SpawnCrowd(Vector3(11, 0, 0), 2, Vector3(9, 0, 0));
    GameplayTests::TestLeader* third = SpawnCrowd(Vector3(-10, 0, 10), 3, Vector3(-12, 0, 10));
    CrowdUnit* prey = weak->Units().front().Get();
    UntilChasing(*bot, prey->gameObject());
    Engine::Ref<Engine::GameObject> noted;
    ASSERT_TRUE(bot->Agent()->GetVariableValue("PreyCrowd", noted));
    // The graph notes which crowd the prey belonged to when it was chosen; comparing with that
    // note is how a change of crowd can be noticed.
    EXPECT_EQ(noted.Get(), &weak->gameObject());

    weak->RemoveUnit(*prey, true);
    // The third crowd is now Level 4, still below the bot's 6, so the same unit remains fair prey.
    // That is why the condition below also accepts a renewed chase with the new crowd noted.
    third->AddUnit(*prey);
    // Chosen again it may well be the same unit, now noted as the third crowd's.
    EXPECT_TRUE(RunUntil(RecheckWithin, [&] {
        Engine::Ref<Engine::GameObject> crowd;
        bot->Agent()->GetVariableValue("PreyCrowd", crowd);
        return Chased(*bot) != &prey->gameObject() || crowd.Get() == &third->gameObject();
    })) << "the chase of the first crowd's unit went on";
}

TEST_F(BotGraphScenario, AChaseEndsOnceItsTargetIsDestroyed) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0));
    CrowdUnit* unit = SpawnUnit(Vector3(10, 0, 0));
    UntilChasing(*bot, unit->gameObject());
    Engine::Ref<Engine::GameObject> target(&unit->gameObject());
    Engine::Object::Destroy(&unit->gameObject());
    // The reference is tested first: with the object gone and no chase running, comparing the two
    // pointers would be null against null and look like a chase that goes on.
    EXPECT_TRUE(RunUntil(RecheckWithin, [&] { return !target || Chased(*bot) != target.Get(); }));
}

TEST_F(BotGraphScenario, AChaseEndsOnceItsTargetIsOutsideTheZone) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0));
    CrowdUnit* unit = SpawnUnit(Vector3(12, 0, 0));
    UntilChasing(*bot, unit->gameObject());
    // Makes sure the bot itself is well inside the coming radius of 9, so that the chase ends
    // because of the target's position and not the bot's own.
    ASSERT_LT(Flat(bot->transform().position(), Vector3()), 6.0f);
    CloseZoneTo(9.0f);
    EXPECT_TRUE(StopsChasingWithin(RecheckWithin, *bot, unit->gameObject()))
        << "it runs after a unit outside the zone";
}

TEST_F(BotGraphScenario, ABotLeftOutsideTheZoneByItsShrinkingStopsItsChaseAndHeadsBackWithinASecond) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(9, 0, 0), 2, Vector3(8, 0, 1));
    CrowdUnit* unit = SpawnUnit(Vector3(4, 0, 6));
    UntilChasing(*bot, unit->gameObject());
    // Rounding the bot's distance down puts the edge just inside it: at 8.6 the zone closes to 8.
    // The unit, about 7.2 from the centre, stays in. The two assertions below confirm this setup.
    CloseZoneTo(std::floor(bot->transform().position().Magnitude()));
    ASSERT_FALSE(zone->IsInRadius(bot->transform()));
    ASSERT_TRUE(zone->IsInRadius(unit->transform())) << "the unit itself is still inside";

    EXPECT_TRUE(StopsChasingWithin(RecheckWithin, *bot, unit->gameObject()));
    Vector3 last = bot->transform().position();
    EXPECT_TRUE(RunUntil(1.0f, [&] {
        const Vector3 now = bot->transform().position();
        const Vector3 step = now - last;
        last = now;
        // A negative dot product of step and position means the bot moved towards the origin: at
        // (8.5, 0, 0) a step of (-0.08, 0, 0) gives -0.68. The first check happens before a frame
        // has run, so its step is zero and doesn't count.
        return zone->IsInRadius(bot->transform()) || step.x * now.x + step.z * now.z < 0.0f;
    })) << "the bot is not on its way back into the zone";
}

TEST_F(BotGraphScenario, LoneBotRoams) {
    CrowdLeaderBot* bot = SpawnRunningBot(Vector3(0, 0, 0));

    // With no unit or other crowd placed, movement can only come from the graph's own roaming; 0.5
    // is enough to tell it from standing still.
    EXPECT_TRUE(RunUntil(3.0f, [&] { return Flat(bot->transform().position(), Vector3()) > 0.5f; }));
    EXPECT_TRUE(zone->IsInRadius(bot->transform()));
}

} // namespace
