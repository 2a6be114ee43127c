/*
 * Checks the engine camera's conversions between world, screen and viewport points, its screen
 * rays, its pixel size, the choice of the main camera and its velocity. Expected values rest on
 * the default screen of 1080 x 1920 pixels, whose centre is (540, 960), with the origin at the
 * bottom left and z as depth in front of the camera. Conversions work without running a frame,
 * while velocity is measured from one frame to the next.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/Screen.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

using TestSupport::ExpectNear;

class Cameras : public ::testing::Test {
protected:
    void SetUp() override { SceneManager::CreateScene("Test"); }

    // Each call adds another camera to the same scene, so the order of calls is the order of
    // creation that the main camera test depends on.
    Camera* Make(const Vector3& position = Vector3::Zero(), const Vector3& euler = Vector3::Zero(),
                 const char* tag = "Untagged") {
        GameObject* object = GameObject::Create("Camera");
        object->SetTag(tag);
        object->transform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        return object->AddComponent<Camera>();
    }

    EngineRuntime runtime;
};

} // namespace

TEST_F(Cameras, APointAheadProjectsToTheScreenCentreWithItsDistanceAsDepth) {
    Camera* camera = Make();
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {540, 960, 10});
    ExpectNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    // The top edge of a 60 degree view at distance 10 is tan(30 degrees) * 10 above the axis.
    const float top = std::tan(30.0f * 3.14159265f / 180.0f) * 10.0f;
    ExpectNear(camera->WorldToScreenPoint({0, top, 10}), {540, 1920, 10}, 0.05f);
    // The horizontal half width is the vertical one times the aspect ratio: 5.77 * 1080 / 1920 is
    // about 3.25, and that point lands on the right edge at x = 1080.
    ExpectNear(camera->WorldToScreenPoint({top * 1080.0f / 1920.0f, 0, 10}), {1080, 960, 10}, 0.05f);
    // View space looks down -Z: a point ahead has a negative view z.
    EXPECT_LT(camera->worldToCameraMatrix().MultiplyPoint3x4({0, 0, 10}).z, 0.0f);
    // A point behind the camera still gets a result; its negative depth is what tells it apart.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(Cameras, WorldScreenAndViewportPointsConvertBackAndForth) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        bool orthographic;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, false},
        {{3, 20, -12}, {60, 30, 0}, false},
        {{-4, 2, 7}, {10, -120, 5}, true},
    };
    for (const Case& c : cases) {
        // Adds the rotation to each failure message, as the same checks run for all three cases.
        SCOPED_TRACE(c.euler.ToString());
        Camera* camera = Make(c.position, c.euler);
        camera->SetOrthographic(c.orthographic);
        // z is the depth at which the pixel is placed in the world; the points lie in the centre
        // and near two corners, where errors in aspect or rotation show most.
        for (const Vector3 screen : {Vector3(540, 960, 10), Vector3(10, 1900, 3), Vector3(1000, 5, 50)}) {
            const Vector3 world = camera->ScreenToWorldPoint(screen);
            ExpectNear(camera->WorldToScreenPoint(world), screen, 0.05f);
            ExpectNear(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(screen)), screen);
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world, 0.01f);
        }
    }
}

TEST_F(Cameras, AScreenRayStartsOnTheNearPlaneAndPassesThroughThePointsUnderIt) {
    Camera* perspective = Make({1, 2, 3}, {20, 40, 0});
    const Vector3 screen(200, 1500, 0);
    const Ray ray = perspective->ScreenPointToRay(screen);
    // The origin's depth is the near clip distance, although the screen point was given with z =
    // 0.
    ExpectNear(perspective->WorldToScreenPoint(ray.Origin()), {200, 1500, perspective->nearClipPlane()}, 0.05f);
    // Only x and y are checked for this point: 40 is measured along a slanted ray, so its depth is
    // a different number.
    const Vector3 far = ray.GetPoint(40.0f);
    const Vector3 projected = perspective->WorldToScreenPoint(far);
    EXPECT_NEAR(projected.x, 200, 0.05f);
    EXPECT_NEAR(projected.y, 1500, 0.05f);

    Camera* orthographic = Make({0, 0, 0}, {0, 90, 0});
    orthographic->SetOrthographic(true);
    // Orthographic rays are parallel, so even this off-centre pixel gives the camera's forward,
    // which a yaw of 90 degrees turns to +X.
    ExpectNear(orthographic->ScreenPointToRay(screen).Direction(), {1, 0, 0});
}

TEST_F(Cameras, PixelSizeFollowsTheScreenAndTheViewportRect) {
    Camera* camera = Make();
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_EQ(camera->pixelHeight(), 1920);
    // Position, then size: the right half of the screen in x and the lower half in y.
    camera->SetRect({0.5f, 0.0f, 0.5f, 0.5f});
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_EQ(camera->pixelHeight(), 960);
    // The centre of that rect in pixels of the whole screen: 540 + 540 / 2 = 810 and 960 / 2 =
    // 480.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {810, 480, 10});
    Screen::SetResolution(100, 200);
    // The size follows the new resolution at once: 100 * 0.5 = 50.
    EXPECT_EQ(camera->pixelWidth(), 50);
    // The default mask has all bits set, so no layer is left out.
    EXPECT_EQ(camera->cullingMask(), -1);
}

TEST_F(Cameras, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Make();
    Camera* disabled = Make({}, {}, "MainCamera");
    disabled->SetEnabled(false);
    Camera* inactive = Make({}, {}, "MainCamera");
    inactive->gameObject().SetActive(false);
    // A tagged camera that is disabled, or whose object is inactive, does not count, and neither
    // does the untagged one.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make({}, {}, "MainCamera");
    Make({}, {}, "MainCamera");
    EXPECT_EQ(Camera::main(), first);
    // Enabled last but created before "first", it takes over: the order of creation decides,
    // unlike the tie between virtual cameras.
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::main(), disabled);
}

TEST_F(Cameras, VelocityIsThePositionChangeOverTheLastFramePerSecond) {
    Camera* camera = Make();
    runtime.RunFrames(1, 0.1);
    // The first frame has no movement to report, so velocity starts at zero.
    ExpectNear(camera->velocity(), Vector3::Zero());
    camera->transform().SetPosition({1, 0, 0});
    runtime.RunFrames(1, 0.1);
    // 1 unit in a frame of 0.1 s is 10 units per second.
    ExpectNear(camera->velocity(), {10, 0, 0});
    runtime.RunFrames(1, 0.1);
    // The camera did not move in this frame, so the earlier jump no longer counts.
    ExpectNear(camera->velocity(), Vector3::Zero());
}
