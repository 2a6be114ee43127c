/*
 * Checks how CharacterController::Move treats solids: where the capsule stops, how it slides,
 * which colliders it ignores, and which CollisionFlags it reports. The fixture builds a new scene
 * for each test, with a walker standing on a floor whose top is at y = 0. The tests add walls,
 * posts or ramps, call Move directly, and compare the walker's position with box faces and the
 * capsule's radius of 0.5. The runtime's frames are advanced only where a time step or a settled
 * physics world matters.
 */
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/ILogHandler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Keeps the formatted text of warnings and drops other messages and exceptions, so a test can
// count exactly the warnings it caused.
class WarningRecorder : public ILogHandler {
public:
    void LogFormat(LogType logType, const Object*, std::string_view format,
                   const std::vector<FormatArg>& args) override {
        if (logType == LogType::Warning)
            warnings.push_back(FormatArgs(format, args));
    }
    void LogException(std::exception_ptr, const Object*) override {}

    std::vector<std::string> warnings;
};

class CharacterControllerMove : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::CreateScene("Test");
        walker = GameObject::Create("Walker");
        // Feet at y = 0: the capsule runs from 0 to 2.
        controller = walker->AddComponent<CharacterController>();
        controller->SetCenter({0, 1, 0});
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    }

    // Yaw is in degrees about the y axis. The collider is returned so that a test can turn it into
    // a trigger, disable it, or reach its object.
    BoxCollider* Wall(const Vector3& at, const Vector3& size, float yaw = 0.0f) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform().SetPosition(at);
        wall->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
        auto* box = wall->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    Vector3 Position() const { return walker->transform().position(); }

    // As a member it exists before SetUp creates the scene and lives until the test is over. The
    // two pointers below do not own their objects.
    EngineRuntime runtime;
    GameObject* walker = nullptr;
    CharacterController* controller = nullptr;
};

} // namespace

TEST_F(CharacterControllerMove, WalksFreelyOverTheFloorWithoutTouchingIt) {
    // Resting on the floor's surface is not a collision: a level motion presses nothing downwards,
    // so no flag is set and the controller does not count as grounded.
    const CollisionFlags flags = controller->Move({3, 0, 4});
    EXPECT_EQ(Position(), Vector3(3, 0, 4));
    EXPECT_EQ(flags, CollisionFlags::None);
    EXPECT_FALSE(controller->isGrounded());
}

TEST_F(CharacterControllerMove, StopsAtAWallAndSlidesAlongIt) {
    // Wall face at x = 2.
    Wall({2.5f, 1, 0}, {1, 4, 20});
    // The wall takes only the part of the motion that points into it. Along x the walker stops at
    // 2 - 0.5 = 1.5, while the full 3 along z remains.
    const CollisionFlags flags = controller->Move({4, 0, 3});
    EXPECT_NEAR(Position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(Position().z, 3.0f, 1e-3f);
    EXPECT_NEAR(Position().y, 0.0f, 1e-4f);
    EXPECT_EQ(flags, CollisionFlags::Sides);
}

TEST_F(CharacterControllerMove, SlidesAlongATurnedWallAndAroundARoundPost) {
    // A wall turned 45 degrees across the path: the controller ends on its near side.
    Wall({3, 1, 0}, {1, 4, 20}, 45.0f);
    controller->Move({6, 0, 0});
    // The near face's direction: left, turned with the wall. Measured along it from the wall's
    // centre, half the thickness plus the radius is 0.5 + 0.5 = 1.
    const Vector3 normal = Quaternion::Euler(0, 45, 0) * Vector3::Left();
    const float distanceFromCenterPlane = Vector3::Dot(Position() - Vector3(3, 0, 0), normal);
    EXPECT_NEAR(distanceFromCenterPlane, 1.0f, 1e-3f);

    walker->transform().SetPosition({0, 0, 20});
    GameObject* post = GameObject::Create("Post");
    // The post's centre is 0.3 to the side of the path, less than the two radii of 0.5 together,
    // so the capsule must hit it. Since the post lies towards +z, the walker is pushed towards -z
    // and still gets past.
    post->transform().SetPosition({2, 1, 20.3f});
    post->AddComponent<SphereCollider>()->SetRadius(0.5f);
    controller->Move({4, 0, 0});
    EXPECT_GT(Position().x, 3.0f);
    EXPECT_LT(Position().z, 20.0f);
}

TEST_F(CharacterControllerMove, MovingDownIntoTheFloorLandsOnItAndCountsAsGrounded) {
    walker->transform().SetPosition({0, 1, 0});
    const CollisionFlags flags = controller->Move({0, -3, 0});
    EXPECT_NEAR(Position().y, 0.0f, 1e-3f);
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_TRUE(controller->isGrounded());
}

TEST_F(CharacterControllerMove, TriggersOtherControllersAndDisabledCollidersDoNotBlock) {
    // The three stand in a row at x = 1.5, 3.5 and 5.5, all on the way to 8, so blocking by any
    // one of them would leave the walker short.
    Wall({1.5f, 1, 0}, {1, 4, 4})->SetIsTrigger(true);
    Wall({3.5f, 1, 0}, {1, 4, 4})->SetEnabled(false);
    GameObject* other = GameObject::Create("Other");
    other->transform().SetPosition({5.5f, 0, 0});
    other->AddComponent<CharacterController>()->SetCenter({0, 1, 0});
    controller->Move({8, 0, 0});
    EXPECT_EQ(Position(), Vector3(8, 0, 0));
}

TEST_F(CharacterControllerMove, IgnoresItsOwnChildrenAndLayersThatDoNotCollide) {
    GameObject* shield = GameObject::Create("Shield");
    // The shield moves with the walker, so if it counted as an obstacle the walker would be held
    // up by its own child.
    shield->transform().SetParent(&walker->transform(), false);
    shield->transform().SetLocalPosition({0.8f, 1, 0});
    shield->AddComponent<BoxCollider>();
    BoxCollider* wall = Wall({2.5f, 1, 0}, {1, 4, 4});
    wall->gameObject().SetLayer(12);
    Physics::IgnoreLayerCollision(0, 12);
    controller->Move({4, 0, 0});
    EXPECT_EQ(Position(), Vector3(4, 0, 0));
}

TEST_F(CharacterControllerMove, ShortMotionsAreNotAppliedAndVelocityFollowsTheLastMove) {
    // The motion is below the smallest distance the controller applies, so it is dropped entirely
    // and the position stays exactly equal.
    controller->Move({0.0005f, 0, 0});
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    // Sets the frame time that velocity is divided by: 1 unit in 0.25 seconds gives 4.
    runtime.RunFrames(1, 0.25);
    controller->Move({1, 0, 0});
    EXPECT_EQ(controller->velocity(), Vector3(4, 0, 0));
    EXPECT_THROW(controller->Move({std::nanf(""), 0, 0}), ArgumentException);
}

TEST_F(CharacterControllerMove, DisabledControllerStaysAndWarns) {
    auto log = std::make_shared<WarningRecorder>();
    Debug::SetLogHandler(log);
    controller->SetEnabled(false);
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(Position(), Vector3(0, 0, 0));
    // Done before the assertion, because a failing ASSERT leaves the test at once and would leave
    // the recorder installed.
    Debug::ResetLogHandler();
    ASSERT_EQ(log->warnings.size(), 1u);
    EXPECT_EQ(log->warnings[0], "CharacterController.Move called on inactive controller");
}

TEST_F(CharacterControllerMove, CapsuleStaysUprightAndScalesWithTheObject) {
    walker->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    walker->transform().SetLocalScale({2, 2, 2});
    controller->SetCenter({0, 0, 0});
    const Bounds bounds = controller->bounds();
    // Radius 0.5 and half-height 1 double to 1 and 2. A capsule that followed the 90 degree turn
    // would be lying down, with its longest extent along x.
    EXPECT_EQ(bounds.extents, Vector3(1, 2, 1));
    // A radius-1 capsule stops one unit before the wall face at x = 2.
    walker->transform().SetPosition({0, 2.5f, 0});
    // At height 2.5 the scaled capsule spans y from 0.5 to 4.5, clear of the floor, so only the
    // wall can stop it.
    Wall({2.5f, 2, 0}, {1, 6, 6});
    controller->Move({3, 0, 0});
    EXPECT_NEAR(Position().x, 1.0f, 1e-3f);
}

TEST_F(CharacterControllerMove, ASlopeCountsAsGroundWhileWithinTheSlopeLimitAsItIsNow) {
    // A box tilted 30 degrees, high above the floor; each move down lands on its slope.
    walker->transform().SetPosition({0, 5, 0});
    GameObject* ramp = GameObject::Create("Ramp");
    ramp->transform().SetPosition({0, 4.5f, 0});
    ramp->transform().SetRotation(Quaternion::Euler(0, 0, 30));
    ramp->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    EXPECT_EQ(controller->Move({0, -0.1f, 0}), CollisionFlags::Below);
    // A limit of 20 is below the ramp's 30 degrees, so the same contact now counts as a side. The
    // limit is read at each Move, and raising it to 45 makes the ramp ground again.
    controller->SetSlopeLimit(20.0f);
    EXPECT_EQ(controller->Move({0, -0.1f, 0}), CollisionFlags::Sides);
    controller->SetSlopeLimit(45.0f);
    EXPECT_EQ(controller->Move({0, -0.1f, 0}), CollisionFlags::Below);
}

TEST_F(CharacterControllerMove, MeetsTheSameSolidsJustAddedSettledByAStepOrEnabledAgain) {
    // Into a corner of two walls with a post on the way: where it ends depends on every solid and on
    // the order they push in.
    Wall({2.5f, 1, 0}, {1, 4, 6});
    Wall({0, 1, 2.5f}, {6, 4, 1}, 10.0f);
    GameObject* post = GameObject::Create("Post");
    post->transform().SetPosition({1.2f, 1, 1.1f});
    post->AddComponent<SphereCollider>()->SetRadius(0.3f);
    const Vector3 motion(3, 0.2f, 3.5f);

    struct Outcome {
        Vector3 position;
        CollisionFlags flags;
    };
    // Starts from the same place with the same motion every time, so a difference in outcome can
    // only come from the state of the colliders.
    auto move = [&] {
        walker->transform().SetPosition({0, 0, 0});
        const CollisionFlags flags = controller->Move(motion);
        return Outcome{Position(), flags};
    };
    const Outcome added = move();
    // The first move meets colliders that no step has processed yet. This frame gives the physics
    // world its chance to take them in before the second.
    runtime.RunFrames(1, 0.02);
    const Outcome settled = move();
    post->GetComponent<SphereCollider>()->SetEnabled(false);
    runtime.RunFrames(1, 0.02);
    // No frame runs between enabling the post and the next move, so the move itself has to notice
    // that the post is back.
    post->GetComponent<SphereCollider>()->SetEnabled(true);
    const Outcome returned = move();

    // Without a contact the three outcomes would agree trivially.
    EXPECT_NE(added.flags, CollisionFlags::None);
    for (const Outcome& other : {settled, returned}) {
        EXPECT_EQ(other.flags, added.flags);
        // Compared exactly, since a tolerance could hide solids being resolved in a different
        // order.
        EXPECT_EQ(other.position.x, added.position.x);
        EXPECT_EQ(other.position.y, added.position.y);
        EXPECT_EQ(other.position.z, added.position.z);
    }
}
