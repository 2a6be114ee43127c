/*
 * Runs the camera adapter against a real engine camera, brain and scene, with only the fidelity
 * service faked. SetUp builds a camera object with its brain and hands both to a new adapter but
 * leaves Initialize to the tests, some of which run without it. A virtual camera reaches the
 * adapter through the brain: a test creates one and runs a frame, and the brain's update makes it
 * live, which raises OnCameraSet. The expected coordinates rest on a 1080 by 1920 screen, and the
 * velocity on frames of 0.1 s.
 */
#include "packages/gamecamera/Runtime/Scripts/Adapter/GameCameraAdapter.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraRenderData.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "packages/gamecamera/Runtime/Scripts/Adapter/UiCameraAdapter.h"
#include "packages/gamecamera/Runtime/Scripts/CameraValues.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Kelmora::GameCamera;
using namespace Kelmora::GameCamera::Adapter;
using namespace Kelmora::GameCamera::GraphicsFidelity;
using Engine::Vector2;
using Engine::Vector3;

namespace {

using TestSupport::ExpectNear;

// Stands in for the fidelity service. The setter stores the mode before raising the event, whereas
// writing low directly raises nothing, so a test can have a mode already in place when the adapter
// initialises.
class FakeFidelity : public IGraphicsFidelity {
public:
    Engine::Event<bool>& OnFidelityChanged() override { return changed; }
    bool IsLowFidelityMode() const override { return low; }
    void SetIsLowFidelityMode(bool isLow) override {
        low = isLow;
        changed.Invoke(isLow);
    }
    void SetTargetFramerate(int) override {}

    Engine::Event<bool> changed;
    bool low = false;
};

// A kind of virtual camera the world adapter does not drive.
class OtherVirtualCamera final : public Engine::VirtualCameraBase {
public:
    Engine::LensSettings Lens() const override { return {}; }
};

// Must differ from the Default and UI layer numbers: the culling test expects a mask of those two
// to lack this bit and to gain 1 << 12 = 4096 in the high mode.
constexpr int HighFidelityLayer = 12;

class WorldCamera : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Test");
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        camera = object->AddComponent<Engine::Camera>();
        brain = object->AddComponent<Engine::CameraBrain>();
        settings->SetHighFidelityLayers(Engine::LayerMask(1 << HighFidelityLayer));
        adapter = std::make_shared<GameCameraAdapter>(brain, settings, fidelity, camera);
    }
    // The adapter is disposed while the runtime, the camera and the fake are still alive. The
    // culling test has already disposed it by then, so Dispose must bear a second call.
    void TearDown() override {
        adapter->Dispose();
        log->Uninstall();
    }

    // The result is not live yet. The brain picks it up on its next update, so a handler
    // subscribed between this call and Frame still sees the activation.
    Engine::VirtualCamera* MakeVirtual() {
        return Engine::GameObject::Create("Virtual")->AddComponent<Engine::VirtualCamera>();
    }
    void Frame() { runtime.RunFrames(1, 0.1); }

    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log = TestSupport::LogCapture::Install();
    Engine::Camera* camera = nullptr;
    Engine::CameraBrain* brain = nullptr;
    std::shared_ptr<GraphicsFidelitySettings> settings = std::make_shared<GraphicsFidelitySettings>();
    std::shared_ptr<FakeFidelity> fidelity = std::make_shared<FakeFidelity>();
    std::shared_ptr<GameCameraAdapter> adapter;
};

} // namespace

TEST_F(WorldCamera, ScreenBoundsAreStrictAndUseTheScreensSize) {
    struct Case {
        Vector2 point;
        float offset;
        bool inside;
    };
    // Inside means -offset < x < 1080 + offset, and likewise for y with 1920. With offset 50, x =
    // -49 passes and -50 fails, while (1129, 1969) lies just under the limits 1130 and 1970.
    // Offset 0 shuts out the edges themselves.
    const Case cases[] = {
        {{0, 10}, 0, false},     {{1080, 10}, 0, false}, {{1, 1}, 0, true},      {{1079, 1919}, 0, true},
        {{10, 1920}, 0, false},  {{-49, 10}, 50, true},  {{-50, 10}, 50, false}, {{1129, 1969}, 50, true},
    };
    camera->SetRect({0, 0, 0.5f, 0.5f}); // the camera's own pixel size does not count
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.ToString() + " offset " + std::to_string(c.offset));
        EXPECT_EQ(adapter->IsScreenPointOnScreenBounds(c.point, c.offset), c.inside);
    }
    camera->SetRect({0, 0, 1, 1});
    EXPECT_TRUE(adapter->IsWorldPointOnScreenBounds({0, 0, 10}, 0));
    EXPECT_FALSE(adapter->IsWorldPointOnScreenBounds({100, 0, 10}, 0));
}

TEST_F(WorldCamera, ValuesSetBeforeActivationAreAppliedAtItBeforeOnCameraSet) {
    adapter->Initialize();
    adapter->SetValues(CameraValues({1, 2, 3}, {10, 20, 0}, 55));
    Engine::VirtualCamera* live = MakeVirtual();
    int sets = 0;
    Engine::EventSubscription set = adapter->OnCameraSet().Subscribe([&] {
        ++sets;
        // A failed ASSERT leaves only this lambda, not the test. The counter is raised before it,
        // so the check on sets still tells whether the event came.
        ASSERT_TRUE(adapter->HasCamera());
        EXPECT_FLOAT_EQ(live->Lens().fieldOfView, 55.0f);
        ExpectNear(live->transform().position(), {1, 2, 3});
        EXPECT_EQ(live->transform().rotation(), Engine::Quaternion::Euler(10, 20, 0));
    });
    Frame();
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(adapter->Transform(), &live->transform());
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 55.0f);

    // Values without a position put the camera back at the origin, from (1, 2, 3). With a camera
    // live they apply at once, no frame needed, and a yaw of 90 degrees turns forward from +Z to
    // +X.
    adapter->SetValues(CameraValues({0, 90, 0}, 30));
    ExpectNear(adapter->Position(), Vector3::Zero());
    ExpectNear(adapter->Forward(), {1, 0, 0});
    EXPECT_FLOAT_EQ(live->Lens().fieldOfView, 30.0f);
}

TEST_F(WorldCamera, WithoutAVirtualCameraTheReadsGiveTheWorldAxes) {
    // With the engine camera moved to (5, 5, 5) and facing +X, the reads below would differ if the
    // adapter fell back to it.
    camera->transform().SetPositionAndRotation({5, 5, 5}, Engine::Quaternion::Euler(0, 90, 0));
    adapter->Initialize();
    EXPECT_FALSE(adapter->HasCamera());
    EXPECT_EQ(adapter->Transform(), nullptr);
    ExpectNear(adapter->Position(), Vector3::Zero());
    ExpectNear(adapter->Forward(), {0, 0, 1});
    ExpectNear(adapter->Up(), {0, 1, 0});
}

TEST_F(WorldCamera, OperationsNeedingAVirtualCameraSayWhichOneBeforeOneIsLive) {
    adapter->Initialize();
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"SetFieldOfView", [&] { adapter->SetFieldOfView(40); }},
        {"SetPositionAndRotation", [&] { adapter->SetPositionAndRotation({1, 1, 1}, {0, 0, 0}); }},
        {"TransformDirection", [&] { adapter->TransformDirection({0, 0, 1}); }},
        {"ForceCameraPosition", [&] { adapter->ForceCameraPosition({1, 1, 1}); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        try {
            operation();
            ADD_FAILURE() << "no exception";
        } catch (const Engine::InvalidOperationException& error) {
            EXPECT_NE(error.Message().find(name), std::string::npos) << error.Message();
        }
    }

    // The same four calls now succeed. The yaw of 90 degrees tells rotation from position:
    // ForceCameraPosition must leave forward at +X, whereas SetPositionAndRotation with zero
    // angles turns it back to +Z.
    Engine::VirtualCamera* live = MakeVirtual();
    live->transform().SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    Frame();
    adapter->SetFieldOfView(40);
    EXPECT_FLOAT_EQ(live->Lens().fieldOfView, 40.0f);
    ExpectNear(adapter->TransformDirection({0, 0, 1}), {1, 0, 0});
    adapter->ForceCameraPosition({7, 8, 9});
    ExpectNear(live->transform().position(), {7, 8, 9});
    ExpectNear(adapter->Forward(), {1, 0, 0});
    adapter->SetPositionAndRotation({1, 2, 3}, {0, 0, 0});
    ExpectNear(adapter->Position(), {1, 2, 3});
    ExpectNear(adapter->Forward(), {0, 0, 1});
}

TEST_F(WorldCamera, SetEnabledChangesNothingAndWarns) {
    adapter->SetEnabled(true);
    adapter->SetEnabled(false);
    EXPECT_TRUE(camera->enabled());
    ASSERT_EQ(log->lines.size(), 2u);
    EXPECT_EQ(log->lines[0], std::make_pair(Engine::LogType::Warning,
                                            std::string("SetEnabled(True): нельзя переключать камеру, так как это "
                                                        "ломает отрисовку Overlay камерой")));
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "SetEnabled(False)"));
}

TEST_F(WorldCamera, ConversionsAndVisibilityUseTheEngineCamera) {
    ExpectNear(adapter->WorldToScreenPoint({0, 0, 10}), {540, 960, 10});
    ExpectNear(adapter->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    ExpectNear(adapter->ScreenToWorldPoint({540, 960, 10}), {0, 0, 10});
    ExpectNear(adapter->ViewportToWorldPoint({0.5f, 0.5f, 4}), {0, 0, 4});
    ExpectNear(adapter->ScreenPointToRay({540, 960, 0}).Direction(), {0, 0, 1});
    EXPECT_FLOAT_EQ(adapter->PixelWidth(), 1080.0f);
    EXPECT_FLOAT_EQ(adapter->PixelHeight(), 1920.0f);

    // Only the second argument differs between the first two checks: raising its x from 1 to 2
    // puts the same box out of view. The last box lies behind the camera.
    const Engine::Bounds box({3.5f, 0, 10}, {1, 1, 1});
    EXPECT_TRUE(adapter->IsBoundsVisible(box, {1, 1, 1}));
    EXPECT_FALSE(adapter->IsBoundsVisible(box, {2, 1, 1}));
    EXPECT_FALSE(adapter->IsBoundsVisible(Engine::Bounds({0, 0, -10}, {1, 1, 1}), {1, 1, 1}));

    // Velocity comes from movement between frames, so the first frame only fixes a starting point
    // at x = 1. The second covers 1 unit in 0.1 s, hence 10 units per second.
    camera->transform().SetPosition({1, 0, 0});
    Frame();
    camera->transform().SetPosition({2, 0, 0});
    Frame();
    ExpectNear(adapter->Velocity(), {10, 0, 0});
}

TEST_F(WorldCamera, TheLowModeHidesTheHighFidelityLayersAndTheHighModeShowsThem) {
    camera->SetCullingMask(Engine::LayerMask::GetMask("Default", "UI"));
    const std::int32_t layers = 1 << HighFidelityLayer;
    // Set directly, so no event is raised and Initialize has to read the current mode itself.
    fidelity->low = true;
    adapter->Initialize();
    EXPECT_EQ(adapter->CullingMask(), Engine::LayerMask::GetMask("Default", "UI"));
    fidelity->SetIsLowFidelityMode(false);
    EXPECT_EQ(adapter->CullingMask(), Engine::LayerMask::GetMask("Default", "UI") | layers);
    fidelity->SetIsLowFidelityMode(true);
    EXPECT_EQ(adapter->CullingMask() & layers, 0);
    EXPECT_TRUE((adapter->CullingMask() & 1) != 0);

    adapter->Dispose();
    // The mode goes high again, yet the layer stays hidden, because a disposed adapter no longer
    // listens.
    fidelity->SetIsLowFidelityMode(false);
    EXPECT_EQ(adapter->CullingMask() & layers, 0);
}

TEST_F(WorldCamera, TransformUpdatesComeEachLateTickWhileACameraIsSet) {
    adapter->Initialize();
    int updates = 0;
    Engine::EventSubscription updated = adapter->OnTransformUpdated().Subscribe([&] { ++updates; });
    // Without a camera the tick raises nothing. The frame run below does not add to the count
    // either, which ends at 2 for the two later direct calls.
    adapter->LateTick();
    EXPECT_EQ(updates, 0);
    MakeVirtual();
    Frame();
    adapter->LateTick();
    adapter->LateTick();
    EXPECT_EQ(updates, 2);
}

TEST_F(WorldCamera, ALiveCameraOfAnotherKindIsAnInvalidCast) {
    adapter->Initialize();
    Engine::GameObject::Create("Other")->AddComponent<OtherVirtualCamera>();
    EXPECT_THROW(brain->ManualUpdate(), Engine::InvalidCastException);
}

TEST_F(WorldCamera, FiltrationSwitchesTheCamerasAntiAliasing) {
    adapter->SwitchFiltration(true); // no render data: nothing to switch
    auto* renderData = camera->gameObject().AddComponent<Engine::CameraRenderData>();
    renderData->SetAntialiasingQuality(Engine::AntialiasingQuality::High);
    adapter->SwitchFiltration(true);
    EXPECT_EQ(renderData->antialiasing(), Engine::AntialiasingMode::SubpixelMorphologicalAntiAliasing);
    EXPECT_EQ(renderData->antialiasingQuality(), Engine::AntialiasingQuality::Low);
    // Switching on lowered the quality from High to Low. Switching off clears only the mode and
    // does not bring the earlier High back.
    adapter->SwitchFiltration(false);
    EXPECT_EQ(renderData->antialiasing(), Engine::AntialiasingMode::None);
    EXPECT_EQ(renderData->antialiasingQuality(), Engine::AntialiasingQuality::Low);
}

TEST_F(WorldCamera, TheInterfaceCameraBindsCanvasesAndPlacesWorldPointsInRectangles) {
    Engine::GameObject* uiObject = Engine::GameObject::Create("UI Camera");
    uiObject->transform().SetPosition({0, 0, -100});
    auto* uiCamera = uiObject->AddComponent<Engine::Camera>();
    uiCamera->SetOrthographic(true);
    // Orthographic size is half the visible height, so 960 on a 1920 pixel screen makes one unit
    // equal one pixel. The corner (1080, 1920) therefore lies at (540, 960) from the centre.
    uiCamera->SetOrthographicSize(960);
    UiCameraAdapter ui(uiCamera, adapter);

    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    EXPECT_EQ(canvas->worldCamera(), nullptr);
    ui.Bind(*canvas);
    EXPECT_EQ(canvas->worldCamera(), uiCamera);

    auto* rect = Engine::GameObject::Create("Label")->AddComponent<Engine::UI::RectTransform>();
    // The world camera sees (0, 0, 10) at the screen's centre, which the interface camera sees at (0, 0).
    const Vector2 centre = ui.MainWorldToLocalInRectangle(*rect, {0, 0, 10});
    EXPECT_NEAR(centre.x, 0.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-2f);
    const Vector2 corner = ui.ScreenToLocalInRectangle(*rect, {1080, 1920, 0});
    EXPECT_NEAR(corner.x, 540.0f, 1e-2f);
    EXPECT_NEAR(corner.y, 960.0f, 1e-2f);
    // (560, 940) is (20, -20) from the rectangle's centre and falls within its default size; (700,
    // 960) is 160 to the right and falls outside.
    EXPECT_TRUE(ui.RectangleContainsScreenPoint(*rect, {560, 940}));
    EXPECT_FALSE(ui.RectangleContainsScreenPoint(*rect, {700, 960}));
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(WorldCamera, AFailedRectangleConversionIsLoggedAndGivesZero) {
    auto* rect = Engine::GameObject::Create("Label")->AddComponent<Engine::UI::RectTransform>();
    rect->transform().SetPosition({0, 0, -10}); // behind the world camera: its rays never reach it
    const Vector2 local = adapter->ScreenToLocalInRectangle(*rect, {1, 2, 0});
    EXPECT_EQ(local, Vector2(0, 0));
    // A failed conversion logs an error instead of throwing. The world point variant below fails
    // the same way, which brings the count to 2.
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0], std::make_pair(Engine::LogType::Error,
                                            std::string("ScreenPoint (1.00, 2.00, 0.00) не в пределах rectTransform Label")));
    EXPECT_EQ(adapter->WorldToLocalInRectangle(*rect, {0, 0, 10}), Vector2(0, 0));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 2);
}

TEST(CameraValues, LerpClampsItsFraction) {
    const CameraValues a({0, 0, 0}, {0, 350, 0}, 40);
    const CameraValues b({10, 20, 30}, {90, 10, 0}, 60);
    // Fractions beyond 0 to 1 are held at the ends: 1.5 gives b and -1 gives a. At 0.5 the yaw is
    // (350 + 10) / 2 = 180, not the 0 that the short way round would give.
    const CameraValues over = CameraValues::Lerp(a, b, 1.5f);
    ExpectNear(over.position, b.position);
    ExpectNear(over.rotation, b.rotation);
    EXPECT_FLOAT_EQ(over.fieldOfView, 60);
    const CameraValues under = CameraValues::Lerp(a, b, -1);
    ExpectNear(under.position, a.position);
    EXPECT_FLOAT_EQ(under.fieldOfView, 40);
    const CameraValues half = CameraValues::Lerp(a, b, 0.5f);
    ExpectNear(half.position, {5, 10, 15});
    ExpectNear(half.rotation, {45, 180, 0}); // angles are not wrapped
    EXPECT_FLOAT_EQ(half.fieldOfView, 50);
}
