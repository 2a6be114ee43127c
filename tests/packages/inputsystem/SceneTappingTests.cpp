/*
 * Checks the way from a tap to an object in the scene. A tap on the handler reaches
 * SceneTappingController, which casts a ray with a 2D or 3D raycaster; a hit on an InputListener
 * raises the listener's event and then the controller's. The smaller tests raise OnTap themselves
 * and use a fake view with simple numbers, so a pixel is easy to turn into a world point. The last
 * test builds the services through the installer and container instead and plays real pointer
 * entries, which also covers the order of the gesture handlers.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/KernelRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/gamecamera/Runtime/Scripts/ICameraUtility.h"
#include "packages/gamecamera/Runtime/Scripts/IWorldCamera.h"
#include "packages/inputsystem/Runtime/Scripts/ControlsMap.h"
#include "packages/inputsystem/Runtime/Scripts/InputSystemInstaller.h"
#include "packages/inputsystem/Runtime/Scripts/PointerInputManager.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/InputListener.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/Scene2DRaycaster.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/Raycasters/Scene3DRaycaster.h"
#include "packages/inputsystem/Runtime/Scripts/SceneTapping/SceneTappingController.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/DragGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/LongTapGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/PinchGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/SwipeGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/UITouchHandler.h"
#include "tests/packages/inputsystem/InputSystemFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Kelmora::InputSystem;
using namespace Kelmora::InputSystem::SceneTapping;
using namespace Kelmora::InputSystem::SceneTapping::Raycasters;
using namespace Kelmora::InputSystem::Touch::Gestures;
using InputSystemTests::InputSystemFixture;

namespace {

constexpr int TappableLayer = 8;
constexpr int HiddenLayer = 9;

// Looks straight along +z; a screen pixel (x, y) is the world point (x / 100, y / 100).
class FakeView final : public IRaycasterView {
public:
    Ray ScreenPointToRay(const Vector3& point) const override {
        // Pixel (110, 90) becomes a ray from (1.1, 0.9, -10) along +z, so objects must lie beyond
        // z = -10 to be hit in 3D.
        return Ray(Vector3(point.x / 100, point.y / 100, -10), Vector3(0, 0, 1));
    }
    std::int32_t CullingMask() const override { return cullingMask; }
    // All bits but the one of HiddenLayer, so that layer can be interactable and still not be
    // drawn.
    std::int32_t cullingMask = ~(1 << HiddenLayer);
};

// The same camera as the world camera adapters give it.
class FakeCamera final : public Kelmora::GameCamera::IWorldCamera,
                         public Kelmora::GameCamera::ICameraUtility {
public:
    float PixelWidth() const override { return 1080; }
    float PixelHeight() const override { return 1920; }
    Vector3 Position() const override { return {}; }
    Vector3 Velocity() const override { return {}; }
    // -1 has all bits set, so unlike FakeView this camera also draws HiddenLayer.
    std::int32_t CullingMask() const override { return -1; }
    Vector3 Forward() const override { return {0, 0, 1}; }
    Vector3 Up() const override { return {0, 1, 0}; }
    Vector3 ViewportToWorldPoint(const Vector3& p) const override { return p; }
    Vector3 WorldToScreenPoint(const Vector3& p) const override { return p; }
    Vector3 WorldToViewportPoint(const Vector3& p) const override { return p; }
    Vector3 ScreenToWorldPoint(const Vector3& p) const override { return p; }
    // Shares the view's mapping of 100 pixels to one unit. The other conversions return their
    // input unchanged and are not meant to agree with it.
    Ray ScreenPointToRay(const Vector3& point) const override { return view.ScreenPointToRay(point); }
    bool IsBoundsVisible(const Bounds&, const Vector3&) const override { return true; }
    bool IsWorldPointOnScreenBounds(const Vector3&, float) const override { return true; }
    bool IsScreenPointOnScreenBounds(Vector2, float) const override { return true; }
    FakeView view;
};

// The collider keeps its default size of one unit, so a target at (1, 1) covers pixels 50 to 150
// on both axes.
GameObject* Target(const std::string& name, Vector3 position, int layer, bool twoD) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    if (twoD)
        object->AddComponent<BoxCollider2D>();
    else
        object->AddComponent<BoxCollider>();
    return object;
}

class SceneTappingTest : public InputSystemFixture {
protected:
    void SetUp() override {
        InputSystemFixture::SetUp();
        // Bits 8 and 9, or 256 + 512 = 768. HiddenLayer is included on purpose, so that only the
        // view's culling mask can rule it out.
        settings.interactableLayers = LayerMask(1 << TappableLayer | 1 << HiddenLayer);
    }

    // Builds new raycasters and a controller from the current settings. A test that needs other
    // layers must therefore change the settings before it calls this.
    std::unique_ptr<SceneTappingController> Controller(SceneRaycastType type) {
        std::vector<std::shared_ptr<BaseSceneRaycaster>> raycasters{
            std::make_shared<Scene2DRaycaster>(view, settings),
            std::make_shared<Scene3DRaycaster>(view, settings)};
        // The type is set before the controller is built and initialised, as it picks the
        // raycaster to use.
        settings.raycastType = type;
        auto controller = std::make_unique<SceneTappingController>(tapHandler, raycasters, settings);
        controller->Initialize();
        // The field holds one subscription, so a second call overwrites the first. The test that
        // builds two controllers disposes the first before it does so.
        subscription = controller->OnSceneObjectTapped.Subscribe(
            [this](GameObject* object) { events.push_back("object " + object->name()); });
        return controller;
    }

    // Raises the event directly, so no gesture recognition or pointer timing takes part.
    void Tap(Vector2 screen) { tapHandler->OnTap.Invoke(TapInput{screen, screen, 0.1, 0, 1}); }

    InputListener* Listen(GameObject* object) {
        auto* listener = object->AddComponent<InputListener>();
        // Listener and controller events go into the same list, which is what lets a test check
        // their order.
        listeners.push_back(listener->OnTapEvent.Subscribe([this](GameObject* subject, Vector3 point) {
            events.push_back("listener " + subject->name());
            points.push_back(point);
        }));
        return listener;
    }

    RaycastSettings settings;
    std::shared_ptr<FakeView> view = std::make_shared<FakeView>();
    std::shared_ptr<TapGestureHandler> tapHandler =
        std::make_shared<TapGestureHandler>(Settings::TouchInputSettings{});
    std::vector<std::string> events;
    std::vector<Vector3> points;
    EventSubscription subscription;
    std::vector<EventSubscription> listeners;
};

} // namespace

TEST_F(SceneTappingTest, ATappedListenerRaisesItsTapThenTheObjectTappedWithZZeroIn2D) {
    Listen(Target("Crate", {1, 1, 5}, TappableLayer, true));
    auto controller = Controller(SceneRaycastType::TwoDimensions);
    // The tap is off the centre at (1, 1) but inside the box. The crate stands at z = 5, yet the
    // 2D hit point is expected at z = 0.
    Tap({110, 90});
    EXPECT_EQ(events, (std::vector<std::string>{"listener Crate", "object Crate"}));
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0], Vector3(1.1f, 0.9f, 0));
}

TEST_F(SceneTappingTest, In3DTheHitPointIsTheWorldPoint) {
    Listen(Target("Crate", {1, 1, 5}, TappableLayer, false));
    auto controller = Controller(SceneRaycastType::ThreeDimensions);
    Tap({100, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"listener Crate", "object Crate"}));
    // The ray meets the front face of the box, half a unit before its centre: 5 - 0.5 = 4.5.
    EXPECT_EQ(points.at(0), Vector3(1, 1, 4.5f));
}

TEST_F(SceneTappingTest, NothingIsHitWithoutInteractableLayersOrOnALayerTheCameraDoesNotDraw) {
    Listen(Target("Hidden", {1, 1, 0}, HiddenLayer, true));
    Listen(Target("Plain", {3, 3, 0}, TappableLayer, true));
    // Set before the controller is made. The tap then goes to Plain, which is on a drawn layer, so
    // only the empty mask can explain the miss.
    settings.interactableLayers = LayerMask(0);
    auto none = Controller(SceneRaycastType::TwoDimensions);
    Tap({300, 300});
    EXPECT_TRUE(events.empty());
    none->Dispose();

    settings.interactableLayers = LayerMask(1 << TappableLayer | 1 << HiddenLayer);
    auto controller = Controller(SceneRaycastType::TwoDimensions);
    // The interactable bits 256 + 512 meet a culling mask without 512, which leaves 256, the layer
    // of Plain. Hidden is under this tap and is skipped.
    Tap({100, 100});
    EXPECT_TRUE(events.empty());
    RaycastHitInfo hit;
    EXPECT_FALSE(controller->GetRaycastHit({100, 100, 0}, hit));
    // A miss leaves the hit without an object, so callers can test either the result or the field.
    EXPECT_EQ(hit.gameObject.Get(), nullptr);
    // The same controller does hit a drawn object, so the silence before it came from the layer
    // and not from a broken setup.
    Tap({300, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"listener Plain", "object Plain"}));
}

TEST_F(SceneTappingTest, AnObjectWithoutATapHandlerRaisesNothing) {
    Target("Rock", {1, 1, 0}, TappableLayer, true);
    auto controller = Controller(SceneRaycastType::TwoDimensions);
    Tap({100, 100});
    EXPECT_TRUE(events.empty());
    RaycastHitInfo hit;
    // The ray does find the rock. What is absent is a listener, and without one the controller's
    // own event stays silent as well.
    EXPECT_TRUE(controller->GetRaycastHit({100, 100, 0}, hit));
    EXPECT_EQ(hit.gameObject->name(), "Rock");
}

TEST_F(SceneTappingTest, LockStopsTapsAndUnlockTwiceResumesThemOnce) {
    Listen(Target("Crate", {1, 1, 0}, TappableLayer, true));
    auto controller = Controller(SceneRaycastType::TwoDimensions);
    controller->Lock();
    Tap({100, 100});
    EXPECT_TRUE(events.empty());
    controller->Unlock();
    // If each Unlock subscribed again, the next tap would be handled twice and the list would hold
    // four entries instead of two.
    controller->Unlock();
    Tap({100, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"listener Crate", "object Crate"}));
}

TEST_F(SceneTappingTest, ARaycastTypeWithoutARaycasterFails) {
    SceneTappingController controller(tapHandler, {std::make_shared<Scene2DRaycaster>(view, settings)},
                                      settings);
    // Asking for a type that has no raycaster throws at once, at the call that selects it, and not
    // at a later tap.
    EXPECT_THROW(controller.SetRaycastType(SceneRaycastType::ThreeDimensions), InvalidOperationException);
    SceneTappingController empty(tapHandler, {}, settings);
    RaycastHitInfo hit;
    // Without raycasters the query reports no hit and does not throw, even though the controller
    // was not initialised.
    EXPECT_FALSE(empty.GetRaycastHit({1, 1, 0}, hit));
}

// The installer end to end: a scripted tap reaches a listener through the world camera.
TEST_F(SceneTappingTest, InstallerExportsTheServicesAndATapReachesTheScene) {
    auto inputSettings = std::make_shared<Settings::KelmoraInputSettings>();
    // Only the layers were set in SetUp. The raycast type keeps its default, because Controller is
    // not called here, and the crate used below has a 2D collider.
    inputSettings->raycastSettings = settings;
    auto camera = std::make_shared<FakeCamera>();
    auto* lifecycle =
        GameObject::Create("Lifecycle")->AddComponent<Kelmora::Common::AppLifecycleDispatcher>();
    auto container = DI::DiContainer::Create();
    // The container is given a plain pointer; the component belongs to its GameObject in the
    // scene.
    container->Bind<Kelmora::Common::AppLifecycleDispatcher>().FromInstance(lifecycle).AsSingle();
    // The one camera is bound under two interfaces. Each binding casts the shared pointer to the
    // interface type, so both share ownership of the same object.
    container->Bind<Kelmora::GameCamera::IWorldCamera>().FromInstance(
        std::shared_ptr<Kelmora::GameCamera::IWorldCamera>(camera));
    container->Bind<Kelmora::GameCamera::ICameraUtility>().FromInstance(
        std::shared_ptr<Kelmora::GameCamera::ICameraUtility>(camera));
    container->Install<InputSystemInstaller>(inputSettings);
    DI::KernelRunner runner(container);
    // Run comes before the checks and the input, since the services have to be initialised before
    // scripted input can reach them.
    runner.Run();

    auto map = container->Resolve<std::shared_ptr<ControlsMap>>();
    EXPECT_TRUE(map->Pointer().enabled());
    EXPECT_NE(container->Resolve<std::shared_ptr<PointerInputManager>>(), nullptr);
    auto tapping = container->Resolve<std::shared_ptr<ISceneTappingController>>();
    EXPECT_NE(container->Resolve<std::shared_ptr<UITouchHandler>>(), nullptr);
    EXPECT_NE(container->Resolve<std::shared_ptr<LongTapGestureHandler>>(), nullptr);
    EXPECT_NE(container->Resolve<std::shared_ptr<SwipeGestureHandler>>(), nullptr);
    EXPECT_NE(container->Resolve<std::shared_ptr<PinchGestureHandler>>(), nullptr);
    EXPECT_NE(container->Resolve<std::shared_ptr<DragGestureHandler>>(), nullptr);
    auto taps = container->Resolve<std::shared_ptr<TapGestureHandler>>();

    // Long tap before tap (its cancel comes first); interface first (a tap over it is a canvas tap).
    std::vector<std::string> order;
    auto longTap = container->Resolve<std::shared_ptr<LongTapGestureHandler>>();
    auto ui = container->Resolve<std::shared_ptr<UITouchHandler>>();
    auto s1 = longTap->OnCancel.Subscribe([&](LongTapInput) { order.push_back("longCancel"); });
    auto s2 = taps->OnTap.Subscribe([&](TapInput) { order.push_back("tap"); });
    auto s3 = ui->OnCanvasTap.Subscribe([&] { order.push_back("canvasTap"); });
    // Placed under the tapped pixel: 540 / 100 = 5.4 and 960 / 100 = 9.6.
    Listen(Target("Crate", {5.4f, 9.6f, 0}, TappableLayer, true));
    Play({InputScriptEntry::PointerDown(0.1, 0, {540, 960}), InputScriptEntry::PointerUp(0.2, 0, {540, 960})},
         0.3);
    EXPECT_EQ(order, (std::vector<std::string>{"longCancel", "tap"}));
    // Only the listener reports, because nothing here subscribes to the installed controller's own
    // event.
    EXPECT_EQ(events, (std::vector<std::string>{"listener Crate"}));

    GameObject* eventSystem = GameObject::Create("EventSystem");
    eventSystem->AddComponent<UI::EventSystem>();
    // Reports a hit on its own object for any position, so the whole screen counts as covered by
    // the interface.
    struct Everywhere final : UI::BaseRaycaster {
        void Raycast(const UI::PointerEventData&, std::vector<UI::RaycastResult>& hits) override {
            hits.push_back({&gameObject(), this, 0, 0});
        }
    };
    eventSystem->AddComponent<Everywhere>();
    order.clear();
    // Times must lie after the clock, which the first tap left at 0.3. The same pixel is used, so
    // only the interface differs.
    Play({InputScriptEntry::PointerDown(0.4, 0, {540, 960}), InputScriptEntry::PointerUp(0.5, 0, {540, 960})},
         0.6);
    // Neither the long tap's cancel nor the tap appears: the interface handler took the press
    // before the others were asked.
    EXPECT_EQ(order, (std::vector<std::string>{"canvasTap"}));

    tapping->Lock();
    // The first tap left its listener entry here, which would hide the effect of the lock.
    events.clear();
    Object::Destroy(eventSystem);
    // Destroy takes effect with the frame, so one is run before the next press. With the interface
    // still in place the tap would be stopped there and the lock would not be tested. The clock
    // moves from 0.6 to 0.7, ahead of the press at 0.8.
    RunFrames(1);
    Play({InputScriptEntry::PointerDown(0.8, 0, {540, 960}), InputScriptEntry::PointerUp(0.9, 0, {540, 960})},
         1.0);
    EXPECT_TRUE(events.empty());
    // Disposed while the scene, the lifecycle object and the subscriptions still exist, so the
    // services shut down with what they use in place.
    runner.Dispose();
}
