/*
 * Checks how a camera operator keeps one camera of a list active and steps through the list. The
 * fixture creates the operator in a fresh scene and makes plain game objects as cameras, whose
 * active flags are the result under test. The current index is set before the first frame, in
 * which the operator applies it.
 */
#include "packages/gamecamera/Runtime/Scripts/CameraOperator.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <vector>

using Kelmora::GameCamera::CameraOperator;

namespace {

class Operator : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Test");
        cameraOperator = Engine::GameObject::Create("Operator")->AddComponent<CameraOperator>();
    }

    std::vector<Engine::Ref<Engine::GameObject>> MakeCameras(int count) {
        std::vector<Engine::Ref<Engine::GameObject>> cameras;
        for (int i = 0; i < count; ++i)
            cameras.emplace_back(Engine::GameObject::Create("Camera " + std::to_string(i)));
        return cameras;
    }
    // Reads the flags in list order, so one comparison covers both the camera that is on and those
    // that must be off.
    static std::vector<bool> Active(const std::vector<Engine::Ref<Engine::GameObject>>& cameras) {
        std::vector<bool> active;
        for (const auto& camera : cameras)
            active.push_back(camera->activeSelf());
        return active;
    }

    Engine::EngineRuntime runtime;
    CameraOperator* cameraOperator = nullptr;
};

} // namespace

TEST_F(Operator, StartKeepsOnlyTheCurrentCameraAndNextCameraWrapsAround) {
    const auto cameras = MakeCameras(3);
    cameraOperator->SetCameras(cameras);
    cameraOperator->SetCurrentActiveCamera(1);
    // The first frame starts the operator, which leaves only index 1 active. The two steps after
    // it go to 2 and then past the end to 0.
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(Active(cameras), (std::vector<bool>{false, true, false}));
    cameraOperator->NextCamera();
    EXPECT_EQ(Active(cameras), (std::vector<bool>{false, false, true}));
    cameraOperator->NextCamera();
    EXPECT_EQ(Active(cameras), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(cameraOperator->CurrentActiveCamera(), 0);
}

TEST_F(Operator, ASingleCameraStaysAndAnEmptyListIsAnIndexError) {
    const auto single = MakeCameras(1);
    cameraOperator->SetCameras(single);
    runtime.RunFrames(1, 0.1);
    // With one camera the next index wraps straight back to 0, and the camera must end up active
    // although it is both the old and the new one.
    cameraOperator->NextCamera();
    EXPECT_EQ(Active(single), std::vector<bool>{true});
    EXPECT_EQ(cameraOperator->CurrentActiveCamera(), 0);

    // With an empty list there is no camera to step to, and the call reports an index error.
    cameraOperator->SetCameras({});
    EXPECT_THROW(cameraOperator->NextCamera(), Engine::IndexOutOfRangeException);
    cameraOperator->SetCameras(MakeCameras(2));
    // Setting index 5 for two cameras passes without an error; it is the next step that throws.
    cameraOperator->SetCurrentActiveCamera(5);
    EXPECT_THROW(cameraOperator->NextCamera(), Engine::IndexOutOfRangeException);
}
