/*
 * Casts 3D rays at flat box and circle colliders and checks which one is hit, how far away, and
 * how filters, transforms and destruction change the answer. Tests build objects through Flat and
 * compare names from NameOf, where a miss reads "none". Layers, triggers and enabled state decide
 * what a ray may hit, and the trigger setting is static, lasting until the runtime ends.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class Physics2DQueries : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::CreateScene("Test"); }

    template <class T>
    T* Flat(const char* name, const Vector3& at) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        return object->AddComponent<T>();
    }

    static const char* NameOf(const RaycastHit2D& hit) {
        return hit ? hit.collider()->gameObject().name().c_str() : "none";
    }

    // As a member, the runtime exists before SetUp creates the scene and outlives the test body.
    EngineRuntime runtime;
};

// A camera-like ray from z = -10 looking along +Z at (x, y).
Ray Tap(float x, float y) {
    return Ray({x, y, -10}, {0, 0, 1});
}

} // namespace

TEST_F(Physics2DQueries, RayMeetsTheNearestShapeItCrossesAndReportsThePlanePoint) {
    Flat<BoxCollider2D>("Card", {0, 0, 0})->SetSize({2, 1});
    Flat<CircleCollider2D>("Coin", {0.5f, 0, -1});
    // Coin lies at z = -1, so the ray from z = -10 travels 9, and 9 of the allowed 100 gives the
    // fraction 0.09. Card lies behind it at 10.
    const RaycastHit2D hit = Physics2D::GetRayIntersection(Tap(0.6f, 0.1f), 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_STREQ(NameOf(hit), "Coin");
    EXPECT_FLOAT_EQ(hit.distance(), 9.0f);
    EXPECT_FLOAT_EQ(hit.fraction(), 0.09f);
    EXPECT_EQ(hit.point(), Vector2(0.6f, 0.1f));

    // Card reaches 0.5 up from its centre, so y = 0.4 hits and 0.6 misses.
    EXPECT_STREQ(NameOf(Physics2D::GetRayIntersection(Tap(-0.9f, 0.4f))), "Card");
    EXPECT_STREQ(NameOf(Physics2D::GetRayIntersection(Tap(-0.9f, 0.6f))), "none");
    // A limit of 9.5 still reaches Coin at 9; 8 falls short of both.
    EXPECT_STREQ(NameOf(Physics2D::GetRayIntersection(Tap(0.6f, 0.1f), 9.5f)), "Coin");
    EXPECT_STREQ(NameOf(Physics2D::GetRayIntersection(Tap(0.6f, 0.1f), 8.0f)), "none");
    EXPECT_STREQ(NameOf(Physics2D::GetRayIntersection(Ray({0, 0, -10}, {0, 0, -1}))), "none");
}

TEST_F(Physics2DQueries, ShapesFollowRotationScaleAndOffset) {
    auto* box = Flat<BoxCollider2D>("Bar", {5, 5, 0});
    box->SetSize({4, 1});
    box->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    // The quarter turn stands the long side upright: the box now covers x 4.5 to 5.5 and y 3 to 7.
    EXPECT_TRUE(box->OverlapPoint({5, 6.9f}));
    EXPECT_FALSE(box->OverlapPoint({6.9f, 5}));

    auto* circle = Flat<CircleCollider2D>("Ring", {-5, 0, 0});
    circle->SetOffset({1, 0});
    circle->transform().SetLocalScale({3, 1, 1});
    // The offset scales with the object: centre (-2, 0), radius 1.5.
    EXPECT_TRUE(circle->OverlapPoint({-2, 1.4f}));
    EXPECT_FALSE(circle->OverlapPoint({-2, 1.6f}));
    EXPECT_THROW(circle->SetRadius(-1.0f), ArgumentException);
}

TEST_F(Physics2DQueries, MasksTriggersAndDisabledCollidersAreRespected) {
    auto* sensor = Flat<CircleCollider2D>("Sensor", {0, 0, -2});
    sensor->SetIsTrigger(true);
    auto* hidden = Flat<CircleCollider2D>("Hidden", {0, 0, -1});
    hidden->gameObject().SetLayer(9);
    Flat<CircleCollider2D>("Back", {0, 0, 0});

    EXPECT_STREQ(NameOf(Physics2D::GetRayIntersection(Tap(0, 0))), "Sensor");
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_STREQ(NameOf(Physics2D::GetRayIntersection(Tap(0, 0))), "Hidden");
    // Mask 1 admits layer 0 alone, which drops Hidden on layer 9; Sensor is still out because
    // triggers are off.
    EXPECT_STREQ(NameOf(Physics2D::GetRayIntersection(Tap(0, 0), Physics2D::Infinity, 1)), "Back");
    hidden->SetEnabled(false);
    EXPECT_STREQ(NameOf(Physics2D::GetRayIntersection(Tap(0, 0))), "Back");
    Object::DestroyImmediate(&hidden->gameObject());
    const RaycastHit2D back = Physics2D::GetRayIntersection(Tap(0, 0));
    Object::DestroyImmediate(back.collider());
    // The stored hit was taken before the destruction, yet reads null afterwards.
    EXPECT_EQ(back.collider(), nullptr);
    // Sensor still exists, but triggers remain switched off.
    EXPECT_FALSE(Physics2D::GetRayIntersection(Tap(0, 0)));
}

TEST(Physics2DRuntime, TriggerSettingIsResetWhenTheRuntimeEnds) {
    {
        // The inner scope ends this runtime before the next begins.
        EngineRuntime runtime;
        Physics2D::SetQueriesHitTriggers(false);
    }
    EngineRuntime runtime;
    EXPECT_TRUE(Physics2D::queriesHitTriggers());
}
