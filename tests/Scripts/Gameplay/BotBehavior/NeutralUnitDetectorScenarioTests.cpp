/*
 * Checks which free unit a bot's detector names as its next target. The tests place a bot, its
 * members and some units, let the scene settle, and then call GetNearestNeutralUnit directly, so
 * the answer does not depend on where the bot would walk. The argument of that call is the
 * previous target, or null when there is none. Distances are chosen so that a rule other than
 * nearness has to decide wherever one is being tested.
 */
#include "Scripts/Gameplay/BotBehavior/NeutralUnitDetector.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "tests/Scripts/Gameplay/BotBehavior/BotScenario.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"

#include <gtest/gtest.h>

using BotBehaviorTests::BotScenario;
using Engine::GameObject;
using Engine::Vector3;
using Game::Gameplay::CrowdLeaderBot;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::BotBehavior::NeutralUnitDetector;

namespace {

// Bots stand at the origin with their members in a row at z = -4; free units stand at least 3 away from
// everything, out of reach of the triggers.
class NeutralUnitDetectorScenario : public BotScenario {
protected:
    // Dereferences without a check, so the bot passed in must carry the component.
    static NeutralUnitDetector& DetectorOf(CrowdLeaderBot& bot) {
        return *bot.GetComponent<NeutralUnitDetector>();
    }

    CrowdUnit* SpawnBigUnit(const Vector3& position) {
        CrowdUnit* unit = SpawnUnit(position, "Dolphin");
        unit->SetBig();
        return unit;
    }
};

struct BigUnitCase {
    int botLevel;
    // True expects the big unit at distance 4, false the small one at distance 9.
    bool takesBigUnit;
};

class BigUnitTarget : public NeutralUnitDetectorScenario,
                      public ::testing::WithParamInterface<BigUnitCase> {};

TEST_P(BigUnitTarget, BigUnitOfWeightFiveIsATargetFromLevelSixOn) {
    const BigUnitCase& c = GetParam();
    // The big unit is the nearer of the two, so distance alone would pick it at any level. Getting
    // the small one shows that the level ruled the big one out.
    CrowdLeaderBot* bot = SpawnBot(Vector3(0, 0, 0), c.botLevel, Vector3(-6, 0, -4), Vector3(1.5f, 0, 0));
    CrowdUnit* big = SpawnBigUnit(Vector3(4, 0, 0));
    CrowdUnit* small = SpawnUnit(Vector3(0, 0, 9));
    Frames(1);
    // Both sides of the comparison are pinned first, because the expected answer rests on exactly
    // these numbers.
    ASSERT_EQ(bot->Level(), c.botLevel);
    ASSERT_EQ(big->Weight(), 5);

    GameObject* target = DetectorOf(*bot).GetNearestNeutralUnit(nullptr);
    EXPECT_EQ(target, c.takesBigUnit ? &big->gameObject() : &small->gameObject());
}

// Levels 5 and 6 sit on either side of the border: 5 does not exceed the weight 5, 6 does.
INSTANTIATE_TEST_SUITE_P(BotLevels, BigUnitTarget,
                         ::testing::Values(BigUnitCase{1, false}, BigUnitCase{5, false}, BigUnitCase{6, true},
                                           BigUnitCase{8, true}));

TEST_F(NeutralUnitDetectorScenario, NearestFreeUnitIsChosenAndCrowdMembersAreNot) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(0, 0, 0), 2, Vector3(0, 0, -4));
    // The crowd's member stands at (-4, 0, 3), 5 away from the bot and so nearer than the free
    // unit at 6. Counting members would change the result.
    GameplayTests::TestLeader* crowd = SpawnCrowd(Vector3(-8, 0, 0), 2, Vector3(-4, 0, 3));
    CrowdUnit* farther = SpawnUnit(Vector3(0, 0, 8));
    CrowdUnit* nearer = SpawnUnit(Vector3(6, 0, 0));
    Frames(1);
    ASSERT_EQ(crowd->UnitCount(), 1);

    EXPECT_EQ(DetectorOf(*bot).GetNearestNeutralUnit(nullptr), &nearer->gameObject());
    (void)farther;
}

TEST_F(NeutralUnitDetectorScenario, BotSticksToItsTargetWhileItCanBeTaken) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(0, 0, 0), 2, Vector3(0, 0, -4));
    CrowdUnit* previous = SpawnUnit(Vector3(0, 0, 9));
    CrowdUnit* nearer = SpawnUnit(Vector3(5, 0, 0));
    Frames(1);
    NeutralUnitDetector& detector = DetectorOf(*bot);

    EXPECT_EQ(detector.GetNearestNeutralUnit(&previous->gameObject()), &previous->gameObject());

    // Taken by another crowd, it is no target any more: the nearest free one is.
    GameplayTests::TestLeader* other = SpawnLeader(Vector3(-8, 0, 8));
    // Joining directly changes the unit's leader at once, so the detector is asked again without
    // running a frame.
    other->AddUnit(*previous);
    EXPECT_EQ(detector.GetNearestNeutralUnit(&previous->gameObject()), &nearer->gameObject());

    // An object that is no unit at all is passed over the same way.
    GameObject* marker = GameObject::Create("Marker");
    EXPECT_EQ(detector.GetNearestNeutralUnit(marker), &nearer->gameObject());
}

TEST_F(NeutralUnitDetectorScenario, FreeUnitsOutsideTheZoneAreNoTargets) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(5, 0, 0), 2, Vector3(5, 0, -4));
    // Only 5.5 from the bot but past the zone's 10, while the unit inside is 11 from the bot. The
    // zone has to outweigh nearness here.
    CrowdUnit* outside = SpawnUnit(Vector3(10.5f, 0, 0));
    CrowdUnit* inside = SpawnUnit(Vector3(-6, 0, 0));
    CloseZoneTo(10.0f);
    NeutralUnitDetector& detector = DetectorOf(*bot);

    EXPECT_EQ(detector.GetNearestNeutralUnit(nullptr), &inside->gameObject());
    EXPECT_EQ(detector.GetNearestNeutralUnit(&outside->gameObject()), &inside->gameObject())
        << "a previous target that left the zone is dropped";

    // No frame runs after the move, so the answer must come from the unit's position at the time
    // of the call.
    inside->transform().SetPosition(Vector3(0, 0, -12));
    EXPECT_EQ(detector.GetNearestNeutralUnit(nullptr), nullptr);
}

TEST_F(NeutralUnitDetectorScenario, DetectorOnAnObjectWithoutABotFindsNothing) {
    // A free unit within reach and a constructed zone leave the absent bot as the reason for the
    // null result.
    SpawnUnit(Vector3(3, 0, 0));
    GameObject* object = GameObject::Create("NoBot");
    auto* detector = object->AddComponent<NeutralUnitDetector>();
    detector->Construct(zone);
    Frames(1);

    EXPECT_EQ(detector->GetNearestNeutralUnit(nullptr), nullptr);
}

} // namespace
