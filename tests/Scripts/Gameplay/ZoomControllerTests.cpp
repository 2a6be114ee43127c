/*
 * Checks a camera zoom in its two phases: an opening that moves the camera's distance in real
 * time, then a field of view that follows the size of the player's crowd in game time. The fixture
 * sets up the camera, MakeZoom starts a configured zoom, and the tests change the crowd, run
 * frames and read the camera's lens and distance.
 */
#include "Scripts/Gameplay/ZoomController.h"

#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::AnimationCurve;
using Engine::Vector3;
using Game::Gameplay::ZoomController;

namespace {

// Eighth-second frames: sums of them are exact in single precision.
constexpr double Frame = 0.125;

// The test arena's player leader with a round camera (field of view 40, framing distance 20) and a zoom
// of 40..60 degrees over 0..100 units on a linear curve, taking 1 s of game time.
class Zoom : public GameplayTests::ArenaScenario {
protected:
    void SetUp() override {
        ArenaScenario::SetUp();
        ActivatePlayer(Vector3(0, 0, 0));
        // The lens and distance must be set before a zoom is made: the zoom takes the 40 degrees
        // as its minimum and ends its opening at distance 20.
        camera = Engine::GameObject::Create("Virtual Camera")->AddComponent<Engine::VirtualCamera>();
        camera->MutableLens().fieldOfView = 40.0f;
        camera->Body().SetCameraDistance(20.0f);
    }

    ZoomController* MakeZoom(float startDistance, float startDuration) {
        Engine::GameObject* object = Engine::GameObject::Create("Zoom");
        // Kept inactive until all the settings are in, so that the component does not start with
        // its player, camera or curves missing.
        object->SetActive(false);
        auto* zoom = object->AddComponent<ZoomController>();
        zoom->SetPlayer(player);
        zoom->SetVirtualCamera(camera);
        zoom->SetZoom(AnimationCurve::Linear(0, 0, 1, 1), 60.0f, 100, 1.0f);
        zoom->SetOpening(startDistance, startDuration, AnimationCurve::Linear(0, 0, 1, 1));
        object->SetActive(true);
        return zoom;
    }

    // Eight frames make one second.
    void Run(int frames) { runtime.RunFrames(frames, Frame); }
    float Fov() const { return camera->Lens().fieldOfView; }
    float Distance() const { return camera->Body().CameraDistance(); }

    Engine::VirtualCamera* camera = nullptr;
};

TEST_F(Zoom, TheOpeningZoomRunsInRealTimeWhileTheGameIsStopped) {
    Engine::Time::SetTimeScale(0.0f);
    const double gameTime = Engine::Time::time();
    const ZoomController* zoom = MakeZoom(5.0f, 1.0f);
    Run(1);
    EXPECT_FLOAT_EQ(zoom->MinFov(), 40.0f);
    EXPECT_FLOAT_EQ(Distance(), 5.0f) << "the zoom starts from startCameraDistance";

    // The opening covers 15 units, from 5 to 20, in one second. Two frames are a quarter of that,
    // so each step adds 3.75: 5 + 3.75 = 8.75, and so on up to 20.
    const float expected[] = {8.75f, 12.5f, 16.25f, 20.0f};
    for (float distance : expected) {
        Run(2);
        EXPECT_FLOAT_EQ(Distance(), distance);
    }
    EXPECT_DOUBLE_EQ(Engine::Time::time(), gameTime) << "no game time passed";
}

TEST_F(Zoom, TheCrowdOnlyZoomsOnceTheOpeningIsOver) {
    MakeZoom(5.0f, 1.0f);
    Run(2);
    // These members join a quarter of a second into the opening, and the ten frames that follow
    // outlast it.
    GiveMembers(*player, 50, Vector3(0, 0, -2), Vector3(0.1f, 0, 0));
    Run(10);
    EXPECT_FLOAT_EQ(Fov(), 40.0f) << "changes during the opening are not followed";
    EXPECT_FLOAT_EQ(Distance(), 20.0f);

    // One more member after the opening starts a zoom for the whole crowd: 40 + 20 * 51 / 100 =
    // 50.2.
    GiveMembers(*player, 1, Vector3(0, 0, -3));
    Run(8);
    EXPECT_FLOAT_EQ(Fov(), 50.2f) << "51 units";
}

// The target is 40 + 20 * units / 100, held at 60 from 100 units on. Dividing as integers would
// leave it at 40 for anything below 100, which the cases 1, 50 and 99 would catch.
TEST_F(Zoom, TheTargetGrowsWithTheCrowdAsAFraction) {
    const ZoomController* zoom = MakeZoom(20.0f, 0.0f);
    Run(1);
    const struct {
        int units;
        float fov;
    } cases[] = {{0, 40.0f}, {1, 40.2f}, {50, 50.0f}, {99, 59.8f}, {100, 60.0f}, {250, 60.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(zoom->TargetFov(c.units), c.fov) << c.units << " units";
}

TEST_F(Zoom, ASecondChangeMidwayZoomsOnFromWhereTheFirstGotAndEndsExactlyAtItsTarget) {
    MakeZoom(20.0f, 0.0f);
    Run(1);
    GiveMembers(*player, 50, Vector3(0, 0, -2), Vector3(0.1f, 0, 0));
    Run(8);
    EXPECT_FLOAT_EQ(Fov(), 50.0f) << "50 units after the zoom's second";

    GiveMembers(*player, 25, Vector3(0, 0, -3), Vector3(0.1f, 0, 0));
    // Half of the second zoom, which heads for 55 degrees with 75 units.
    Run(4);
    const float midway = Fov();
    EXPECT_GT(midway, 50.0f);
    EXPECT_LT(midway, 55.0f);

    GiveMembers(*player, 25, Vector3(0, 0, -4), Vector3(0.1f, 0, 0));
    std::vector<float> seen;
    for (int frame = 0; frame < 10; ++frame) {
        // Read before the frame runs, so the first value is the one right after the third group
        // joined. Ten frames are 1.25 s, enough to complete the zoom to 60.
        seen.push_back(Fov());
        Run(1);
    }
    EXPECT_GE(seen.front(), midway) << "no jump back to where the cancelled zoom began";
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i], seen[i - 1]);
    EXPECT_FLOAT_EQ(Fov(), 60.0f) << "the last zoom ends exactly at its target";
    Run(4);
    EXPECT_FLOAT_EQ(Fov(), 60.0f);
}

TEST_F(Zoom, ADisabledZoomStopsFollowingTheCrowd) {
    ZoomController* zoom = MakeZoom(20.0f, 0.0f);
    Run(1);
    // Disabled before the crowd grows; 50 units would otherwise bring the view to 50 degrees.
    zoom->SetEnabled(false);
    GiveMembers(*player, 50, Vector3(0, 0, -2), Vector3(0.1f, 0, 0));
    Run(10);
    EXPECT_FLOAT_EQ(Fov(), 40.0f);
}

TEST_F(Zoom, DestroyingTheZoomEndsTheOpeningWhereItWas) {
    ZoomController* zoom = MakeZoom(5.0f, 1.0f);
    Run(3);
    Engine::Object::Destroy(&zoom->gameObject());
    // One frame lets the destruction take effect, and only then is the distance read that must not
    // change any more.
    Run(1);
    const float reached = Distance();
    Run(10);
    EXPECT_FLOAT_EQ(Distance(), reached);
    EXPECT_LT(reached, 20.0f);
    GiveMembers(*player, 50, Vector3(0, 0, -2), Vector3(0.1f, 0, 0));
    Run(10);
    EXPECT_FLOAT_EQ(Fov(), 40.0f);
}

} // namespace
