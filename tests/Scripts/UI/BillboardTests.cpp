/*
 * Checks which way a billboard turns in each of its modes, and when it does so. A sign turns once
 * as it is enabled, and goes on turning only if it is told to update each frame. Signs find the
 * camera by its main-camera tag, so the fixture creates the tagged camera before any sign.
 */
#include "Scripts/UI/Billboard.h"

#include "tests/support/ExpectNear.h"

#include "engine/camera/Camera.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using Game::UI::Billboard;
using Game::UI::BillboardMode;
using TestSupport::ExpectNear;

namespace {

// A main camera at (0, 10, -10) looking down at 45 degrees toward the origin.
class BillboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Signs");
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag(Engine::Camera::MainCameraTag);
        object->transform().SetPositionAndRotation({0, 10, -10}, Quaternion::Euler(45, 0, 0));
        camera = object->AddComponent<Engine::Camera>();
    }

    Billboard* MakeSign(BillboardMode mode, bool updateEachFrame, const Vector3& at = {}) {
        GameObject* object = GameObject::Create("Sign");
        // The sign stays inactive until its mode and position are set, because enabling it is what
        // makes it turn; otherwise it would turn with unset values.
        object->SetActive(false);
        object->transform().SetPosition(at);
        auto* sign = object->AddComponent<Billboard>();
        sign->SetMode(mode);
        sign->SetUpdateEachFrame(updateEachFrame);
        object->SetActive(true);
        return sign;
    }

    Engine::EngineRuntime runtime;
    Engine::Camera* camera = nullptr;
};

TEST_F(BillboardTest, EachModeFacesTheCameraItsOwnWayWhenEnabled) {
    // h is the sine and cosine of 45 degrees. Camera mode takes the camera's own forward, (0, -h,
    // h). Free points from the sign to the camera, (0, 10, -10) normalized to (0, h, -h). Vertical
    // drops the height first, giving (0, 0, -1), and Horizontal lies flat, facing up.
    const float h = 0.70710678f;
    const struct {
        BillboardMode mode;
        Vector3 forward;
        Vector3 up;
    } cases[] = {
        {BillboardMode::Camera, {0, -h, h}, {0, h, h}},
        {BillboardMode::Free, {0, h, -h}, {0, h, h}},
        {BillboardMode::Horizontal, {0, 1, 0}, {0, 0, 1}},
        {BillboardMode::Vertical, {0, 0, -1}, {0, 1, 0}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.mode));
        const Billboard* sign = MakeSign(expected.mode, false);
        ExpectNear(sign->transform().forward(), expected.forward);
        ExpectNear(sign->transform().up(), expected.up);
    }
}

TEST_F(BillboardTest, OnlyASignUpdatedEachFrameFollowsAMovingCamera) {
    const Billboard* still = MakeSign(BillboardMode::Vertical, false);
    const Billboard* following = MakeSign(BillboardMode::Vertical, true);
    // Only the position changes, not the rotation. Without its height, (10, 10, 0) becomes (1, 0,
    // 0), which the following sign must now face.
    camera->transform().SetPosition({10, 10, 0});
    runtime.RunFrames(1, 0.1);
    ExpectNear(still->transform().forward(), {0, 0, -1});
    ExpectNear(following->transform().forward(), {1, 0, 0});
}

TEST_F(BillboardTest, WithoutAMainCameraNothingTurns) {
    // The tag is removed before the sign is made, since a sign already turns when it is enabled.
    camera->gameObject().SetTag("Untagged");
    const Billboard* sign = MakeSign(BillboardMode::Free, true, {3, 0, 3});
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(sign->transform().rotation(), Quaternion::Identity());
}

} // namespace
