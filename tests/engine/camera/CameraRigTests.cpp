/*
 * Checks how a CameraBrain picks one virtual camera and carries its pose and lens over to the
 * engine camera on the same object. The fixture builds that object, subscribes to the brain's
 * switch event and records each switch as a pair of names. Tests create or change virtual cameras
 * and run a frame, because the brain chooses and copies during frames; ForceCameraPosition is the
 * exception and acts at once. A separate test loads a whole rig from a scene file.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRenderData.h"
#include "engine/camera/RegisterCameraTypes.h"
#include "engine/camera/VirtualCamera.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

using TestSupport::ExpectNear;

// Holds a scene with one brain-driven camera and no virtual cameras, so each test decides which
// candidates exist. The camera and brain pointers are not owned here.
class CameraRig : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::CreateScene("Test");
        GameObject* object = GameObject::Create("Main Camera");
        camera = object->AddComponent<Camera>();
        brain = object->AddComponent<CameraBrain>();
        // Names are copied at the time of the switch, so the record stays readable after a virtual
        // camera has been destroyed.
        activated = brain->cameraActivated().Subscribe([this](VirtualCameraBase* incoming, VirtualCameraBase* outgoing) {
            switches.emplace_back(Name(incoming), Name(outgoing));
        });
    }

    // The event passes null for a side without a camera, which is recorded as "none".
    static std::string Name(const VirtualCameraBase* camera) { return camera ? camera->gameObject().name() : "none"; }

    VirtualCamera* MakeVirtual(const std::string& name, int priority) {
        auto* virtualCamera = GameObject::Create(name)->AddComponent<VirtualCamera>();
        virtualCamera->SetPriority(priority);
        return virtualCamera;
    }

    void Frame() { runtime.RunFrames(1, 0.1); }

    EngineRuntime runtime;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    std::vector<std::pair<std::string, std::string>> switches;
    // Declared last and therefore destroyed first, so the callback is gone before the "switches"
    // vector it writes to.
    EventSubscription activated;
};

} // namespace

TEST_F(CameraRig, TheHighestPriorityLivesAndATieGoesToTheOneEnabledLast) {
    VirtualCamera* a = MakeVirtual("A", 10);
    VirtualCamera* b = MakeVirtual("B", 10);
    EXPECT_EQ(a->Priority(), 10);
    // Both candidates exist, but no frame has run, so the brain has not chosen yet.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    // Switching A off and on makes it the one enabled last, which turns the tie at priority 10 in
    // its favour.
    a->SetEnabled(false);
    a->SetEnabled(true);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    b->SetPriority(11);
    Frame();
    // The extra frame changes nothing, and the list below must hold B's takeover only once: an
    // unchanged choice raises no event.
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    b->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    a->SetEnabled(false);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    // Each pair is incoming, then outgoing. The last one shows that losing the only candidate is
    // reported as a switch to none.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"B", "none"}, {"A", "B"}, {"B", "A"}, {"A", "B"}, {"none", "A"}};
    EXPECT_EQ(switches, expected);
}

TEST_F(CameraRig, TheLiveCamerasPoseAndLensReachTheEngineCameraEachFrame) {
    VirtualCamera* live = MakeVirtual("Live", 10);
    live->transform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(30, 0, 0));
    live->SetLens({45.0f, 1.0f, 300.0f});
    int updates = 0;
    // Comparing the positions inside the callback proves the order: the engine camera already has
    // the new pose when the event is raised.
    EventSubscription updated = brain->cameraUpdated().Subscribe([&](CameraBrain* from) {
        EXPECT_EQ(from, brain);
        ExpectNear(camera->transform().position(), live->transform().position());
        ++updates;
    });
    Frame();
    ExpectNear(camera->transform().position(), {1, 2, 3});
    EXPECT_EQ(camera->transform().rotation(), Quaternion::Euler(30, 0, 0));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 45.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 1.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 300.0f);
    // The lens is edited in place, with no setter to announce it, so the brain must read it again
    // in the next frame.
    live->MutableLens().fieldOfView = 50.0f;
    Frame();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 50.0f);
    EXPECT_EQ(updates, 2);

    // A disabled brain neither copies nor raises events: the engine camera keeps 50 although the
    // lens now says 70, and the count stays at 2.
    brain->SetEnabled(false);
    live->MutableLens().fieldOfView = 70.0f;
    Frame();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 50.0f);
    EXPECT_EQ(updates, 2);
}

TEST_F(CameraRig, TheProcessWideUpdateEventFollowsTheBrainsOwnOnlyWhileACameraIsLive) {
    std::vector<std::string> order;
    EventSubscription own = brain->cameraUpdated().Subscribe([&](CameraBrain*) { order.push_back("own"); });
    EventSubscription any = CameraBrain::CameraUpdatedEvent().Subscribe([&](CameraBrain* from) {
        EXPECT_EQ(from, brain);
        order.push_back("any");
    });
    // The brain is enabled and runs this frame, yet neither event may fire without a live camera.
    Frame();
    EXPECT_TRUE(order.empty()) << "no virtual camera is live";
    MakeVirtual("Live", 10);
    Frame();
    // Exactly one entry from each event, the brain's own before the process-wide one.
    EXPECT_EQ(order, (std::vector<std::string>{"own", "any"}));
}

TEST_F(CameraRig, ADestroyedLiveCameraIsReportedAsGone) {
    VirtualCamera* first = MakeVirtual("First", 20);
    // Enabled last but with the lower priority: priority decides first, and the order of enabling
    // only breaks ties.
    MakeVirtual("Second", 10);
    Frame();
    Object::Destroy(&first->gameObject());
    Frame();
    Frame();
    // The second switch names "none" as outgoing, not "First", because a destroyed camera is no
    // longer handed to the callback. Running two frames also shows that the switch is reported
    // once.
    const std::vector<std::pair<std::string, std::string>> expected{{"First", "none"}, {"Second", "none"}};
    EXPECT_EQ(switches, expected);
}

TEST_F(CameraRig, TheFramingBodyShowsTheTargetAtItsScreenPositionAndDistance) {
    GameObject* target = GameObject::Create("Target");
    target->transform().SetPosition({4, 0, 6});
    VirtualCamera* follower = MakeVirtual("Follower", 10);
    // The body only places the camera; the rotation set here stays and decides from which side the
    // target is seen.
    follower->transform().SetRotation(Quaternion::Euler(60, 20, 0));
    follower->SetFollow(&target->transform());
    follower->Body().SetCameraDistance(25.0f);
    follower->Body().SetScreenPosition({0.3f, 0.7f});
    Frame();
    // The third value is depth along the view axis, so it equals the camera distance of 25 even
    // for a target away from the centre.
    ExpectNear(camera->WorldToViewportPoint(target->transform().position()), {0.3f, 0.7f, 25.0f});

    target->transform().SetPosition({-2, 1, 0});
    follower->Body().SetScreenPosition({0.5f, 0.5f});
    Frame();
    ExpectNear(camera->WorldToViewportPoint({-2, 1, 0}), {0.5f, 0.5f, 25.0f});
    // With the target at the screen centre, the camera stands exactly 25 units behind it along its
    // own forward axis.
    ExpectNear(camera->transform().position(), Vector3(-2, 1, 0) - camera->transform().forward() * 25.0f);
}

TEST_F(CameraRig, ForcingThePositionMovesTheLiveCameraAndTheEngineCameraAtOnce) {
    // Without a live virtual camera there is nothing to move, and the call throws instead of
    // moving the engine camera alone.
    EXPECT_THROW(brain->ForceCameraPosition({1, 1, 1}, Quaternion::Identity()), InvalidOperationException);
    VirtualCamera* live = MakeVirtual("Live", 10);
    Frame();
    // No frame runs before the checks, so both transforms must have changed within the call.
    brain->ForceCameraPosition({5, 6, 7}, Quaternion::Euler(0, 90, 0));
    ExpectNear(live->transform().position(), {5, 6, 7});
    ExpectNear(camera->transform().position(), {5, 6, 7});
    // A yaw of 90 degrees turns forward from +Z to +X.
    ExpectNear(camera->transform().forward(), {1, 0, 0});
}

TEST(CameraRigFiles, TheRigLoadsFromASceneFile) {
    EngineRuntime runtime;
    // The component types have to be registered before the scene is loaded, as the file refers to
    // them by name.
    RegisterCameraTypes();
    TestSupport::TempFolder folder;
    folder.Write("Scenes/Rig.scene.json", R"({"objects": [
        {"id": 1, "name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Engine.Camera", "fields": {"fieldOfView": 40, "orthographic": false,
                                                   "rect": [0, 0, 1, 1], "cullingMask": ["Default"]}},
            {"type": "Engine.CameraBrain"},
            {"type": "Engine.CameraRenderData", "fields": {"antialiasing": "SubpixelMorphologicalAntiAliasing",
                                                           "antialiasingQuality": "Medium"}}]},
        {"id": 2, "name": "Target", "transform": {"position": [0, 0, 30]}},
        {"id": 3, "name": "Virtual", "components": [
            {"type": "Engine.VirtualCamera", "fields": {"priority": 12, "follow": 2,
                "lens": {"fieldOfView": 35, "nearClipPlane": 0.5, "farClipPlane": 90},
                "body": {"cameraDistance": 8, "screenPosition": [0.5, 0.5]}}}]}]})");
    auto database = std::make_shared<AssetDatabase>(folder.Path());
    SceneManager::AddSceneSource(std::make_shared<AssetSceneSource>(database));
    // The scene is asked for by its bare name, which the source finds as Scenes/Rig.scene.json in
    // the folder.
    SceneManager::LoadSceneNow("Rig", LoadSceneMode::Single);
    runtime.RunFrames(1, 0.1);

    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    // The mask names just the "Default" layer, which is bit 0, so its value is 1.
    EXPECT_EQ(main->cullingMask(), 1);
    auto* virtualCamera = GameObject::FindObjectOfType<VirtualCamera>();
    ASSERT_NE(virtualCamera, nullptr);
    EXPECT_EQ(virtualCamera->Priority(), 12);
    EXPECT_EQ(main->GetComponent<CameraBrain>()->ActiveVirtualCamera(), virtualCamera);
    // The file gives the camera 40 and the virtual camera's lens 35; after one frame the lens has
    // won.
    EXPECT_FLOAT_EQ(main->fieldOfView(), 35.0f);
    EXPECT_FLOAT_EQ(main->farClipPlane(), 90.0f);
    // "follow": 2 refers to the object with that id, at z = 30. With no rotation and a distance of
    // 8 the camera ends up at 30 - 8 = 22.
    ExpectNear(main->transform().position(), {0, 0, 22});
    auto* renderData = main->GetComponent<CameraRenderData>();
    ASSERT_NE(renderData, nullptr);
    EXPECT_EQ(renderData->antialiasing(), AntialiasingMode::SubpixelMorphologicalAntiAliasing);
    EXPECT_EQ(renderData->antialiasingQuality(), AntialiasingQuality::Medium);
}
