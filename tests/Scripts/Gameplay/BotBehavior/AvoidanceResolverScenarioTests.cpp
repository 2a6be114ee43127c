/*
 * Checks the points a bot's avoidance resolver proposes: a step away from an enemy, a random
 * nearby position and a point ahead along its heading. Each test places a resolver in the arena
 * supplied by BotScenario, sometimes shrinking the zone or changing the navigation mesh first, and
 * compares the answer with a point worked out by hand. Where no mesh is in reach, the three
 * queries differ: avoidance returns false and zero, a random position is the origin, and the
 * look-ahead returns its unadjusted point.
 */
#include "Scripts/Gameplay/BotBehavior/AvoidanceResolver.h"
#include "tests/Scripts/Gameplay/BotBehavior/BotScenario.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshBox.h"
#include "engine/navigation/NavMeshSurface.h"

#include <gtest/gtest.h>

#include <cmath>

using BotBehaviorTests::BotScenario;
using Engine::GameObject;
using Engine::Vector3;
using Game::Gameplay::BotBehavior::AvoidanceResolver;

namespace {

// A resolver on a bare object with the arena's zone; the arena's navigation mesh covers x and z from
// -30 to 30 (less the agent radius) with holes round the obstacles at (±20, 0, 0).
class AvoidanceResolverScenario : public BotScenario {
protected:
    AvoidanceResolver& MakeResolver(const Vector3& position) {
        GameObject* object = GameObject::Create("Bot");
        object->transform().SetPosition(position);
        auto* resolver = object->AddComponent<AvoidanceResolver>();
        resolver->Construct(zone);
        return *resolver;
    }
    GameObject& MakeEnemy(const Vector3& position) {
        GameObject* object = GameObject::Create("Enemy");
        object->transform().SetPosition(position);
        return *object;
    }
    // A flat mesh 240 across round the origin, which then serves every query.
    void BakeWideGround() {
        GameObject* ground = GameObject::Create("WideGround");
        ground->SetActive(false);
        auto* surface = ground->AddComponent<Engine::NavMeshSurface>();
        surface->SetUseColliders(false);
        // A box 1 high centred at y = -0.5 has its top at y = 0, level with the bots.
        surface->SetWalkableBoxes({Engine::NavMeshBox{Vector3(0, -0.5f, 0), Vector3(240, 1, 240)}});
        // The object is activated last, so the surface has its box and collider setting when it is
        // enabled.
        ground->SetActive(true);
    }
    void RemoveArenaMesh() {
        GameObject* ground = GameObject::Find("Ground");
        // A fatal assertion in a helper returns from the helper only; the calling test would go on
        // with the mesh still in place.
        ASSERT_NE(ground, nullptr);
        ground->GetComponent<Engine::NavMeshSurface>()->SetEnabled(false);
    }

    static void ExpectPoint(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        // Height is compared exactly because avoidance points are put on the ground plane, not
        // left at the mesh's slightly different height.
        EXPECT_EQ(actual.y, 0.0f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
};

TEST_F(AvoidanceResolverScenario, FlightFromAnEnemyTowardTheOriginNearTheEdgeIsPulledHalfAUnitInside) {
    // The arena's own mesh ends near 30, so a test at 100 needs ground there; otherwise the query
    // would fail for lack of mesh.
    BakeWideGround();
    CloseZoneTo(100.0f);
    AvoidanceResolver& resolver = MakeResolver(Vector3(99.6f, 0, 0));
    GameObject& enemy = MakeEnemy(Vector3(97, 0, 0));

    // A starting value unlike the answer shows that the call really writes the point.
    Vector3 point(7, 7, 7);
    ASSERT_TRUE(resolver.TryCalculateAvoidance(&enemy, point));
    // Away from the enemy is +x, so one unit from 99.6 gives 100.6, outside the radius of 100. The
    // point is pulled back to 100 - 0.5 = 99.5.
    ExpectPoint(point, Vector3(99.5f, 0, 0));
}

struct FlightCase {
    const char* name;
    Vector3 bot;
    Vector3 enemy;
    Vector3 expected;
};

class FlightInsideTheZone : public AvoidanceResolverScenario,
                            public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightInsideTheZone, StepsOneUnitStraightAwayFromTheEnemy) {
    const FlightCase& c = GetParam();
    AvoidanceResolver& resolver = MakeResolver(c.bot);
    GameObject& enemy = MakeEnemy(c.enemy);

    Vector3 point;
    ASSERT_TRUE(resolver.TryCalculateAvoidance(&enemy, point)) << c.name;
    ExpectPoint(point, c.expected);
}

// For the diagonal case the offset from the enemy is (3, 0, 4), of length 5, so the unit step is
// (0.6, 0, 0.8). An enemy straight above gives a purely downward step, which leaves x and z as
// they were. An enemy at the same point gives no direction, so the bot's own position comes back
// and the call still succeeds.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlightInsideTheZone,
    ::testing::Values(FlightCase{"enemy behind", Vector3(5, 0, 0), Vector3(5, 0, 3), Vector3(5, 0, -1)},
                      FlightCase{"enemy diagonal", Vector3(0, 0, 0), Vector3(-3, 0, -4),
                                 Vector3(0.6f, 0, 0.8f)},
                      // Height counts in the direction; the point lands on the ground.
                      FlightCase{"enemy above", Vector3(2, 0, 2), Vector3(2, 5, 2), Vector3(2, 0, 2)},
                      FlightCase{"enemy on the bot", Vector3(3, 0, 4), Vector3(3, 0, 4), Vector3(3, 0, 4)}));

TEST_F(AvoidanceResolverScenario, StepPulledIntoAShrunkZoneStaysOnItsLineFromTheOrigin) {
    CloseZoneTo(10.0f);
    AvoidanceResolver& resolver = MakeResolver(Vector3(6, 0, 8));
    GameObject& enemy = MakeEnemy(Vector3(3, 0, 4));

    Vector3 point;
    ASSERT_TRUE(resolver.TryCalculateAvoidance(&enemy, point));
    // The bot stands at distance 10 and steps to (6.6, 0, 8.8), distance 11. Scaled back to 9.5
    // along the direction (0.6, 0, 0.8), that is (5.7, 0, 7.6); clamping each axis separately
    // would leave this line.
    ExpectPoint(point, Vector3(5.7f, 0, 7.6f));
}

TEST_F(AvoidanceResolverScenario, NoMeshNearTheStepOrNoEnemyGivesFalseAndZero) {
    AvoidanceResolver& offMesh = MakeResolver(Vector3(40, 0, 0));
    GameObject& enemy = MakeEnemy(Vector3(38, 0, 0));
    // Filled with non-zero values, here and before the second call, so that the zero afterwards is
    // the resolver's doing.
    Vector3 point(1, 2, 3);
    EXPECT_FALSE(offMesh.TryCalculateAvoidance(&enemy, point));
    EXPECT_EQ(point, Vector3::Zero());

    // This bot stands on the mesh, so the missing enemy is the only reason left for a false
    // result.
    AvoidanceResolver& onMesh = MakeResolver(Vector3(5, 0, 5));
    point = Vector3(1, 2, 3);
    EXPECT_FALSE(onMesh.TryCalculateAvoidance(nullptr, point));
    EXPECT_EQ(point, Vector3::Zero());
}

TEST_F(AvoidanceResolverScenario, RandomPositionIsAMeshPointOnTheGroundWithinReachOfTheBot) {
    const Vector3 bot(5, 0, -5);
    AvoidanceResolver& resolver = MakeResolver(bot);
    Vector3 first = resolver.GetRandomPosition();
    bool varied = false;
    for (int i = 0; i < 50; ++i) {
        const Vector3 point = resolver.GetRandomPosition();
        EXPECT_EQ(point.y, 0.0f);
        // A probe at most 2 away on the ground plane, and the mesh point within 2 of it.
        EXPECT_LE(std::hypot(point.x - bot.x, point.z - bot.z), 4.0f + 1e-3f);
        varied = varied || !(point == first);
    }
    // At least one of the 50 draws must differ from the first; a resolver that returned a constant
    // point would pass the distance checks alone.
    EXPECT_TRUE(varied);
}

TEST_F(AvoidanceResolverScenario, RandomPositionsFollowTheEnginesRandomStream) {
    AvoidanceResolver& resolver = MakeResolver(Vector3(5, 0, -5));
    // Seeded after the resolver is built, so random numbers drawn during construction cannot shift
    // the sequence. The exact comparisons below hold only if a query draws from the engine's
    // generator and no other source.
    Engine::Random::InitState(77);
    const Vector3 first = resolver.GetRandomPosition();
    const Vector3 second = resolver.GetRandomPosition();
    Engine::Random::InitState(77);
    EXPECT_EQ(resolver.GetRandomPosition(), first);
    EXPECT_EQ(resolver.GetRandomPosition(), second);
}

TEST_F(AvoidanceResolverScenario, RandomPositionWithoutANavigationMeshIsTheOrigin) {
    RemoveArenaMesh();
    AvoidanceResolver& resolver = MakeResolver(Vector3(10, 0, 10));
    // Repeated because the probe is random: the origin must come back for several draws, not for
    // one lucky one.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(resolver.GetRandomPosition(), Vector3::Zero());
}

TEST_F(AvoidanceResolverScenario, RandomPositionFarOffTheMeshIsTheOrigin) {
    // The nearest mesh corner is near (30, 0, 30), about 28 away, far beyond the 4 units a random
    // position can reach.
    AvoidanceResolver& resolver = MakeResolver(Vector3(50, 0, 50));
    EXPECT_EQ(resolver.GetRandomPosition(), Vector3::Zero());
}

TEST_F(AvoidanceResolverScenario, DelayPositionLooksAheadAlongTheBotsForwardVector) {
    AvoidanceResolver& resolver = MakeResolver(Vector3(2, 0, 3));
    // A 90 degree turn about Y points the forward vector from +z to +x, so the look-ahead changes
    // x and leaves z at 3.
    resolver.transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // The distance ahead is the product of the two arguments: 2 * 3 = 6, so x goes from 2 to 8.
    const Vector3 onMesh = resolver.GetDelayPosition(2.0f, 3.0f);
    EXPECT_NEAR(onMesh.x, 8.0f, 1e-3f);
    EXPECT_NEAR(onMesh.y, 0.0f, 0.05f) << "the mesh's own height";
    EXPECT_NEAR(onMesh.z, 3.0f, 1e-3f);

    // Far beyond the mesh nothing lies within 20: the point ahead itself.
    const Vector3 ahead = resolver.GetDelayPosition(10.0f, 10.0f);
    EXPECT_NEAR(ahead.x, 102.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 3.0f, 1e-3f);
}

} // namespace
