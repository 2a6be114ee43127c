/*
 * Exercises the 3D physics queries: sphere overlaps, ray casts and the collider shapes behind
 * them. Tests place colliders, mostly through Ball, call the static Physics functions and compare
 * object names, often in the order returned. Two timings matter throughout: enabled state and
 * destruction count at once, while a moved transform counts only after a sync. Query settings and
 * layer names are static, so a test that changes them affects later queries.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class PhysicsQueries : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::CreateScene("Test"); }

    SphereCollider* Ball(const std::string& name, const Vector3& at, float radius = 0.5f,
                         bool trigger = false, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        object->SetLayer(layer);
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        return sphere;
    }

    // Keeps the order of the input, so comparing its result also checks the order of the query's
    // answer.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (Collider* collider : colliders)
            names.push_back(collider->gameObject().name());
        return names;
    }

    EngineRuntime runtime;
};

} // namespace

TEST_F(PhysicsQueries, OverlapSphereFindsTouchingCollidersInCreationOrder) {
    // Distances from the origin to the nearest surface are 4.5 for Far, 1.0 for Touching, 0.1 for
    // Inside and 0.9 for Wall.
    Ball("Far", {5, 0, 0});
    Ball("Touching", {-1.5f, 0, 0});
    Ball("Inside", {0.2f, 0, 0}, 0.1f);
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 1.4f});
    wall->AddComponent<BoxCollider>();

    // Touching lies exactly at the radius, so contact without depth counts. It comes before the
    // nearer Inside because it was created earlier: the order is not by distance.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f)), ElementsAre("Touching", "Inside", "Wall"));
    // 0.85 falls short of Wall at 0.9 and Touching at 1.0.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.85f)), ElementsAre("Inside"));
}

TEST_F(PhysicsQueries, OverlapSphereKeepsToTheMaskAndTheTriggerRule) {
    LayerMask::SetLayerName(8, "Units");
    Ball("Plain", {0, 0, 0});
    Ball("Unit", {0.1f, 0, 0}, 0.5f, false, 8);
    Ball("Sensor", {0.2f, 0, 0}, 0.5f, true, 8);
    // The mask has one bit per layer, so this is 1 << 8, or 256.
    const int units = LayerMask::GetMask("Units");

    struct Case {
        int mask;
        QueryTriggerInteraction interaction;
        // Only UseGlobal consults this flag; Ignore and Collide override it, as the rows with a
        // contrary flag show.
        bool hitTriggersGlobally;
        std::vector<std::string> expected;
    };
    // All three balls overlap the query sphere, so the mask and the trigger rule alone decide each
    // row. Mask 0 selects no layer and must give an empty list, even with triggers allowed.
    const std::vector<Case> cases = {
        {Physics::AllLayers, QueryTriggerInteraction::UseGlobal, true, {"Plain", "Unit", "Sensor"}},
        {units, QueryTriggerInteraction::UseGlobal, true, {"Unit", "Sensor"}},
        {units, QueryTriggerInteraction::Ignore, true, {"Unit"}},
        {units, QueryTriggerInteraction::UseGlobal, false, {"Unit"}},
        {units, QueryTriggerInteraction::Collide, false, {"Unit", "Sensor"}},
        {0, QueryTriggerInteraction::Collide, true, {}},
    };
    for (const Case& c : cases) {
        // Set for each row, since the value would otherwise carry over from the row before.
        Physics::SetQueriesHitTriggers(c.hitTriggersGlobally);
        EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1.0f, c.mask, c.interaction)), c.expected)
            << "mask " << c.mask << " interaction " << static_cast<int>(c.interaction);
    }
    // Names are static state. A failed EXPECT does not leave the test, so this line is still
    // reached.
    LayerMask::ResetLayerNames();
}

TEST_F(PhysicsQueries, OverlapSphereNonAllocFillsTheBufferWithTheEarliestCollidersOnly) {
    for (int i = 0; i < 5; ++i)
        Ball("B" + std::to_string(i), {0.1f * static_cast<float>(i), 0, 0});
    std::array<Collider*, 3> buffer{};
    // Five balls overlap but the buffer holds three: the return value is the number written, not
    // the number found.
    const int count = Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, buffer);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(buffer[0]->gameObject().name(), "B0");
    EXPECT_EQ(buffer[2]->gameObject().name(), "B2");
    // An empty buffer is a valid argument that yields zero, not an error.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, std::span<Collider*>()), 0);
    EXPECT_TRUE(Physics::CheckSphere({0.3f, 0, 0}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({9, 0, 0}, 0.1f));
}

TEST_F(PhysicsQueries, OverlapSphereReturnsEveryOverlapHoweverMany) {
    // The last ball sits at x = 0.39, well within reach, so a result shorter than 40 could only
    // come from a limit on the list.
    for (int i = 0; i < 40; ++i)
        Ball("B" + std::to_string(i), {0.01f * static_cast<float>(i), 0, 0});
    const std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 0}, 1.0f);
    ASSERT_EQ(found.size(), 40u);
    EXPECT_EQ(found.front()->gameObject().name(), "B0");
    EXPECT_EQ(found.back()->gameObject().name(), "B39");
}

TEST_F(PhysicsQueries, QueriesSeeStateAtOnceAndPosesAsOfTheLastSync) {
    SphereCollider* ball = Ball("Ball", {0, 0, 0});
    // New colliders are seen at once, where they are.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f)), ElementsAre("Ball"));

    // Enabled state is read at query time.
    ball->SetEnabled(false);
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), IsEmpty());
    ball->SetEnabled(true);
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f)), ElementsAre("Ball"));

    // A move is seen after the next step, SyncTransforms, or at once with autoSyncTransforms.
    runtime.RunFrames(1, Time::fixedDeltaTime());
    ball->transform().SetPosition({10, 0, 0});
    // The ball is still found at its old place, because no sync has happened since the move.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 0.1f)), ElementsAre("Ball"));
    Physics::SyncTransforms();
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), IsEmpty());
    Physics::SetAutoSyncTransforms(true);
    ball->transform().SetPosition({20, 0, 0});
    // With automatic syncing on, the query itself picks up the move; no step or explicit sync
    // comes between.
    EXPECT_THAT(Names(Physics::OverlapSphere({20, 0, 0}, 0.1f)), ElementsAre("Ball"));

    Object::DestroyImmediate(&ball->gameObject());
    // Destruction needs no sync to be noticed.
    EXPECT_THAT(Physics::OverlapSphere({20, 0, 0}, 0.1f), IsEmpty());
}

TEST_F(PhysicsQueries, OverlapSphereRejectsBadArguments) {
    std::array<Collider*, 1> buffer{};
    EXPECT_THROW(Physics::OverlapSphereNonAlloc({0, 0, 0}, -1.0f, buffer), ArgumentException);
    // NaN makes ordered comparisons false, so a plain range test would not catch it.
    EXPECT_THROW(Physics::OverlapSphereNonAlloc({0, std::nanf(""), 0}, 1.0f, buffer), ArgumentException);
}

TEST_F(PhysicsQueries, RaycastReportsTheNearestEntryWithPointNormalAndDistance) {
    Ball("Near", {0, 0, 5});
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 0, 10});
    wall->AddComponent<BoxCollider>()->SetSize({4, 4, 1});

    RaycastHit hit;
    // The direction has length 2 but distances are in world units: the ball's near side is at 5 -
    // 0.5 = 4.5. Without normalising, the ray parameter would be 2.25.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 2), hit));
    EXPECT_EQ(hit.collider()->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-5f);
    EXPECT_EQ(hit.point(), Vector3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal(), Vector3(0, 0, -1));
    EXPECT_EQ(hit.transform(), &hit.collider()->transform());

    // At x = 1 the ray passes the ball of radius 0.5 and meets the wall, which spans x -2 to 2, at
    // 10 - 0.5 = 9.5.
    ASSERT_TRUE(Physics::Raycast(Ray({1, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider()->gameObject().name(), "Wall");
    EXPECT_NEAR(hit.distance(), 9.5f, 1e-5f);
    EXPECT_EQ(hit.normal(), Vector3(0, 0, -1));

    // The limits 4.4 and 4.6 bracket the ball's surface at 4.5.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 4.4f));
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 4.6f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, -1)));
    // A zero direction is answered as a miss and does not throw.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 0)));
}

TEST_F(PhysicsQueries, RaycastFromInsideAColliderPassesThroughIt) {
    Ball("Around", {0, 0, 0}, 2.0f);
    Ball("Ahead", {0, 0, 6});
    RaycastHit hit;
    // The ray starts inside Around, whose far side at z = 2 is not reported either; the hit goes
    // to Ahead.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider()->gameObject().name(), "Ahead");
}

TEST_F(PhysicsQueries, RaycastFollowsMasksTriggersAndTheIgnoreRaycastLayer) {
    Ball("Sensor", {0, 0, 3}, 0.5f, true);
    Ball("Hidden", {0, 0, 5}, 0.5f, false, 2);
    Ball("Unit", {0, 0, 7}, 0.5f, false, 9);
    RaycastHit hit;
    // Returns the first hit's name, reading the shared hit only when the cast succeeded.
    auto first = [&](int mask, QueryTriggerInteraction interaction) {
        return Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, Physics::Infinity, mask, interaction)
                   ? hit.collider()->gameObject().name()
                   : std::string("none");
    };
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal), "Sensor");
    // Without triggers the next ball along the ray is Hidden on layer 2, which the default mask
    // leaves out, so Unit behind it answers. AllLayers includes that layer.
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore), "Unit");
    EXPECT_EQ(first(Physics::AllLayers, QueryTriggerInteraction::Ignore), "Hidden");
    EXPECT_EQ(first(1 << 9, QueryTriggerInteraction::Collide), "Unit");
    // No ball is on layer 4, so the mask filters out everything on the ray.
    EXPECT_EQ(first(1 << 4, QueryTriggerInteraction::Collide), "none");
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal), "Unit");
}

TEST_F(PhysicsQueries, RaycastMeetsCapsulesOnTheirSidesAndEnds) {
    GameObject* pillar = GameObject::Create("Pillar");
    pillar->transform().SetPosition({0, 0, 5});
    auto* capsule = pillar->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f);
    RaycastHit hit;
    // Height 3 includes the round ends: the capsule reaches y = 1.5 either way and its straight
    // part ends at 1.0. At y = 0.8 the ray meets the side, so the normal has no vertical part.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.8f, 0), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance(), 4.5f, 1e-4f);
    EXPECT_EQ(hit.normal(), Vector3(0, 0, -1));
    // From y = 10 down to the top at 1.5 is 8.5.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 5), Vector3(0, -1, 0), hit));
    EXPECT_NEAR(hit.distance(), 8.5f, 1e-4f);
    EXPECT_EQ(hit.normal(), Vector3(0, 1, 0));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1.6f, 0), Vector3(0, 0, 1)));
}

TEST_F(PhysicsQueries, HitReadsNullOnceItsColliderIsGone) {
    SphereCollider* ball = Ball("Ball", {0, 0, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    Object::DestroyImmediate(&ball->gameObject());
    // The hit does not keep a dangling pointer: after destruction both accessors read null.
    EXPECT_EQ(hit.collider(), nullptr);
    EXPECT_EQ(hit.transform(), nullptr);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider(), nullptr);
}

TEST_F(PhysicsQueries, ColliderShapesFollowTheTransformsScaleAndRotation) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetPosition({10, 0, 0});
    GameObject* child = GameObject::Create("Child");
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({1, 0, 0});
    auto* sphere = child->AddComponent<SphereCollider>();
    sphere->SetCenter({0, 1, 0});
    // The parent's scale of 2 applies to position, centre and radius: x is 10 + 2 * 1 = 12, y is 2
    // * 1 = 2, and the radius 0.5 becomes 1.
    EXPECT_EQ(sphere->bounds().center, Vector3(12, 2, 0));
    EXPECT_EQ(sphere->bounds().extents, Vector3(1, 1, 1));

    GameObject* boxObject = GameObject::Create("Box");
    boxObject->transform().SetRotation(Quaternion::Euler(0, 45, 0));
    auto* box = boxObject->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});
    // Bounds stay aligned to the world axes, so a 45 degree turn about Y widens x from 1 to the
    // square root of 2 and leaves y alone.
    EXPECT_NEAR(box->bounds().extents.x, 1.41421f, 1e-4f);
    EXPECT_NEAR(box->bounds().extents.y, 1.0f, 1e-5f);
    EXPECT_EQ(box->ClosestPoint({0, 5, 0}), Vector3(0, 1, 0));
    // A point inside the box is its own closest point; it is not pushed out to the surface.
    EXPECT_EQ(box->ClosestPoint({0.2f, 0, 0}), Vector3(0.2f, 0, 0));

    GameObject* lying = GameObject::Create("Lying");
    auto* capsule = lying->AddComponent<CapsuleCollider>();
    capsule->SetDirection(2);
    capsule->SetHeight(4.0f);
    // Direction 2 lays the capsule along Z, where half the full height gives 2; the other axes
    // show the radius.
    EXPECT_EQ(capsule->bounds().extents, Vector3(0.5f, 0.5f, 2.0f));
    EXPECT_THROW(capsule->SetDirection(3), ArgumentOutOfRangeException);
    EXPECT_THROW(capsule->SetRadius(-1.0f), ArgumentException);
    EXPECT_THROW(box->SetSize({1, -1, 1}), ArgumentException);
}
