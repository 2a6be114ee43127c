/*
 * Plays scripted pointer input through the real input manager, dispatcher and six gesture
 * handlers, and compares the order of the events that come out. Build creates the chain and Watch
 * subscribes to it, appending short names to one list and payloads to lists of their own. The
 * dispatcher offers input to the handlers in list order, and one that claims a gesture becomes the
 * active handler. Times in the scripts are absolute seconds, and Play runs up to the time given
 * last. One test calls the pinch handler directly, without this chain.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/inputsystem/Runtime/Scripts/ControlsMap.h"
#include "packages/inputsystem/Runtime/Scripts/PointerInputManager.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/DragGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/LongTapGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/PinchGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/SwipeGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/TapGestureHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/Gestures/UITouchHandler.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/InteractionDispatcher.h"
#include "tests/packages/inputsystem/InputSystemFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using namespace Kelmora::InputSystem;
using namespace Kelmora::InputSystem::Touch;
using namespace Kelmora::InputSystem::Touch::Gestures;
using InputSystemTests::InputSystemFixture;
using Kelmora::InputSystem::Settings::TouchInputSettings;

namespace {

// An interface panel along the bottom 200 pixels of the screen.
class BottomPanel final : public UI::BaseRaycaster {
public:
    void Raycast(const UI::PointerEventData& eventData, std::vector<UI::RaycastResult>& hits) override {
        // The limit is strict: a pointer at y = 199 hits the panel, one at 200 does not.
        if (eventData.position.y < 200)
            hits.push_back({&gameObject(), this, 0, 0});
    }
};

// The six handlers behind a dispatcher fed by the scripted source, recording their events in order.
class GestureTest : public InputSystemFixture {
protected:
    void SetUp() override { InputSystemFixture::SetUp(); }

    // Called by each test rather than by SetUp, so settings and scene objects can be prepared
    // first. The order of the handler list is part of the behaviour under test: a touch that suits
    // two handlers goes to the earlier one, which is why drag stands before tap.
    void Build() {
        auto manager = std::make_shared<PointerInputManager>(std::make_shared<ControlsMap>());
        ui = std::make_shared<UITouchHandler>();
        longTap = std::make_shared<LongTapGestureHandler>(settings);
        swipe = std::make_shared<SwipeGestureHandler>(settings);
        pinch = std::make_shared<PinchGestureHandler>(settings);
        drag = std::make_shared<DragGestureHandler>(settings);
        tap = std::make_shared<TapGestureHandler>(settings);
        auto* lifecycle =
            GameObject::Create("Lifecycle")->AddComponent<Kelmora::Common::AppLifecycleDispatcher>();
        dispatcher = std::make_shared<InteractionDispatcher>(
            manager, std::vector<std::shared_ptr<IGestureHandler>>{ui, longTap, swipe, pinch, drag, tap},
            lifecycle);
        manager->Initialize();
        dispatcher->Initialize();
        inputManager = manager;
        Watch();
    }

    void Watch() {
        // The inner lambda takes any payload and drops it, so one recorder fits handlers with
        // different input types. Progress goes to its own list, which keeps the updates of a hold
        // out of the event order.
        auto note = [this](const char* name) {
            return [this, name](auto) {
                events.push_back(name);
            };
        };
        subs.push_back(ui->OnCanvasTap.Subscribe([this] { events.push_back("canvasTap"); }));
        subs.push_back(longTap->OnStart.Subscribe(note("longStart")));
        subs.push_back(
            longTap->OnUpdate.Subscribe([this](LongTapInput input) { progress.push_back(input.Progress); }));
        subs.push_back(longTap->OnFinish.Subscribe(note("longFinish")));
        subs.push_back(longTap->OnCancel.Subscribe(note("longCancel")));
        subs.push_back(swipe->OnSwipe.Subscribe([this](SwipeInput input) {
            events.push_back("swipe");
            swipes.push_back(input);
        }));
        subs.push_back(pinch->OnPinch.Subscribe(note("pinch")));
        subs.push_back(drag->OnDrag.Subscribe(note("drag")));
        subs.push_back(drag->OnRelease.Subscribe(note("dragRelease")));
        subs.push_back(tap->OnTap.Subscribe([this](TapInput input) {
            events.push_back("tap");
            taps.push_back(input);
        }));
    }

    TouchInputSettings settings;
    std::shared_ptr<PointerInputManager> inputManager;
    std::shared_ptr<UITouchHandler> ui;
    std::shared_ptr<LongTapGestureHandler> longTap;
    std::shared_ptr<SwipeGestureHandler> swipe;
    std::shared_ptr<PinchGestureHandler> pinch;
    std::shared_ptr<DragGestureHandler> drag;
    std::shared_ptr<TapGestureHandler> tap;
    std::shared_ptr<InteractionDispatcher> dispatcher;
    std::vector<std::string> events;
    std::vector<double> progress;
    std::vector<TapInput> taps;
    std::vector<SwipeInput> swipes;
    // Holds the subscriptions for the length of a test. Declared last, it is destroyed before the
    // lists that its callbacks write to.
    std::vector<EventSubscription> subs;
};

} // namespace

TEST_F(GestureTest, AStillQuickTapCancelsTheLongTapThenTaps) {
    Build();
    Play({InputScriptEntry::PointerDown(0.1, 0, {300, 700}), InputScriptEntry::PointerUp(0.2, 0, {300, 700})},
         0.3);
    // The press had already begun a possible long tap, so its cancellation comes before the tap.
    // The tap carries the press position but the time of the release, 0.2, and a duration of 0.2 -
    // 0.1.
    EXPECT_EQ(events, (std::vector<std::string>{"longCancel", "tap"}));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].TapDuration, 0.1, 1e-9);
    EXPECT_FLOAT_EQ(taps[0].TapDrift, 0.0f);
    EXPECT_EQ(taps[0].PressPosition, Vector2(300, 700));
    EXPECT_DOUBLE_EQ(taps[0].TimeStamp, 0.2);
}

TEST_F(GestureTest, AHoldStartsAfterHalfASecondOfGameTimeAndFinishesThreeSecondsLater) {
    Build();
    // At 0.5 the finger has been down for 0.4 s, too short for a hold; the next frame makes it 0.5
    // s and starts the long tap. Thirty frames bring thirty rising updates ending at 1, and only
    // the frame after them raises the finish.
    Play({InputScriptEntry::PointerDown(0.1, 0, {300, 700})}, 0.5);
    EXPECT_TRUE(events.empty());
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"longStart"}));
    RunFrames(30);
    ASSERT_EQ(progress.size(), 30u);
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_NEAR(progress.back(), 1.0, 1e-6);
    EXPECT_EQ(events.size(), 1u);
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"longStart", "longFinish"}));
    EXPECT_FALSE(longTap->IsRunning());
    RunFrames(5);
    EXPECT_EQ(progress.size(), 30u);
}

TEST_F(GestureTest, AtTimeScaleZeroTheHoldStandsStill) {
    Build();
    Time::SetTimeScale(0.0f);
    Play({InputScriptEntry::PointerDown(0.1, 0, {300, 700})}, 0.1);
    // None of these frames count towards the hold. Once the scale is back at 1, five frames supply
    // the missing half second.
    RunFrames(20);
    EXPECT_TRUE(events.empty());
    Time::SetTimeScale(1.0f);
    RunFrames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"longStart"}));
}

TEST_F(GestureTest, DisposingCancelsTheRunningLongTapSilently) {
    Build();
    Play({InputScriptEntry::PointerDown(0.1, 0, {300, 700})}, 0.8);
    ASSERT_EQ(events, (std::vector<std::string>{"longStart"}));
    const std::size_t updates = progress.size();
    longTap->Dispose();
    EXPECT_FALSE(longTap->IsRunning());
    // Once the dispatcher and the fixture let go, the handler must be gone, which shows that
    // neither the interrupted hold nor the entries in subs keep it alive. The frames that follow
    // would reveal a late update, finish or cancel.
    std::weak_ptr<LongTapGestureHandler> gone = longTap;
    dispatcher.reset();
    longTap.reset();
    EXPECT_TRUE(gone.expired());
    RunFrames(40);
    EXPECT_EQ(events, (std::vector<std::string>{"longStart"}));
    EXPECT_EQ(progress.size(), updates);
}

TEST_F(GestureTest, ATouchStartingOverTheInterfaceRaisesACanvasTapAndNoTap) {
    GameObject* eventSystem = GameObject::Create("EventSystem");
    eventSystem->AddComponent<UI::EventSystem>();
    eventSystem->AddComponent<BottomPanel>();
    Build();
    // The first touch lies at y = 100, on the panel, and yields only the canvas tap. The second,
    // at 700, misses it and goes through the usual cancel and tap.
    Play({InputScriptEntry::PointerDown(0.1, 0, {300, 100}), InputScriptEntry::PointerUp(0.2, 0, {300, 100}),
          InputScriptEntry::PointerDown(0.3, 0, {300, 700}), InputScriptEntry::PointerUp(0.4, 0, {300, 700})},
         0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"canvasTap", "longCancel", "tap"}));
}

TEST_F(GestureTest, ADragIsRecognisedOnlyAfterTheSwipeDuration) {
    Build();
    source->Add(InputScriptEntry::PointerDown(0.1, 0, {100, 100}));
    source->Add(InputScriptEntry::PointerMove(0.14, 0, {600, 100}));
    source->Add(InputScriptEntry::PointerMove(0.2, 0, {610, 100}));
    // The three steps end at 0.1, 0.14 and 0.2, so each entry is handled in a frame of its own.
    // The 500 pixel move at 0.04 s cancels the long tap but is too early for a drag; the small
    // move at 0.1 s is late enough.
    RunFrames(1, 0.1);
    RunFrames(1, 0.04);
    EXPECT_EQ(events, (std::vector<std::string>{"longCancel"}));
    RunFrames(1, 0.06);
    EXPECT_EQ(events, (std::vector<std::string>{"longCancel", "drag"}));
}

TEST_F(GestureTest, ASecondFingerMakesThePinchClaimUnlessAnotherOwns) {
    Build();
    Play({InputScriptEntry::PointerDown(0.1, 0, {100, 700}),
          InputScriptEntry::PointerDown(0.2, 1, {300, 700}),
          InputScriptEntry::PointerMove(0.3, 1, {400, 700})},
         0.3);
    EXPECT_EQ(dispatcher->ActiveHandler(), pinch.get());
    EXPECT_EQ(events.back(), "pinch");
    // Lifting both fingers ends the pinch, so the second half starts without an owner.
    Play({InputScriptEntry::PointerUp(0.4, 0, {100, 700}), InputScriptEntry::PointerUp(0.4, 1, {400, 700})},
         0.4);

    // Owned by the drag handler first: the second finger goes to it, and no pinch is raised.
    events.clear();
    Play({InputScriptEntry::PointerDown(0.5, 2, {100, 700}),
          InputScriptEntry::PointerMove(0.7, 2, {400, 700}),
          InputScriptEntry::PointerDown(0.8, 3, {500, 700}),
          InputScriptEntry::PointerMove(0.9, 3, {600, 700})},
         0.9);
    EXPECT_EQ(dispatcher->ActiveHandler(), drag.get());
    EXPECT_EQ(std::count(events.begin(), events.end(), "pinch"), 0);
}

TEST_F(GestureTest, AStraightFlickIsASwipeWithItsVelocities) {
    settings.minSwipeDistance = 0.1f;
    settings.maxSwipeDuration = 0.2f;
    Build();
    Play({InputScriptEntry::PointerDown(0.1, 0, {100, 960}),
          InputScriptEntry::PointerMove(0.2, 0, {400, 960})},
         0.2);
    // No release is needed: the move alone completes the swipe. It covers 300 pixels in 0.1 s, so
    // the velocity is 3000 pixels per second, and relative to the screen width 3000 / 1080 =
    // 2.7778.
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].SwipeDirection, Vector2(1, 0));
    EXPECT_NEAR(swipes[0].SwipeVelocity, 3000.0f, 0.01f);
    EXPECT_NEAR(swipes[0].RelativeSwipeVelocity, 2.7778f, 1e-4f);
    EXPECT_FLOAT_EQ(swipes[0].SwipeSameness, 1.0f);
    EXPECT_EQ(dispatcher->ActiveHandler(), swipe.get());
}

// (A release later than maxSwipeDuration that has moved is the drag handler's, asked before the tap's.)
TEST_F(GestureTest, WithTheClassDefaultsAQuickMovingReleaseIsATapAndNeverASwipe) {
    Build();
    source->Add(InputScriptEntry::PointerDown(0.1, 0, {0, 960}));
    // The release itself brings the whole movement of 1080 pixels, with no move entry before it.
    // At 0.04 s after the press it is too early for a drag, so the tap handler gets it despite the
    // distance.
    source->Add(InputScriptEntry::PointerUp(0.14, 0, {1080, 960}));
    RunFrames(1, 0.1);
    RunFrames(1, 0.04);
    EXPECT_EQ(events, (std::vector<std::string>{"longCancel", "tap"}));
    EXPECT_TRUE(swipes.empty());
}

TEST(PinchGestureHandler, ReportsTheDirectionAndTheSquaredChangeOfSeparation) {
    PinchGestureHandler pinch{TouchInputSettings{}};
    std::vector<PinchInput> seen;
    auto subscription = pinch.OnPinch.Subscribe([&](PinchInput input) { seen.push_back(input); });
    // The fingers go from 100 and 200 to 90 and 210, so their separation grows from 100 to 120.
    // The reported distance is the square of that change, 20 * 20 = 400, not a difference of
    // squares. With one finger left the handler declines.
    std::vector<ActiveGesture> two{InputSystemTests::Gesture(0, {100, 100}, {{90, 100}}),
                                   InputSystemTests::Gesture(1, {200, 100}, {{210, 100}})};
    EXPECT_TRUE(pinch.TryHandleDrag(two, 1));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].direction, PinchInput::Direction::Expand);
    EXPECT_FLOAT_EQ(seen[0].distance, 400.0f);
    two.pop_back();
    EXPECT_FALSE(pinch.TryHandleDrag(two, 0));
}

TEST_F(GestureTest, MouseHoverIsIgnoredAndAMouseClickIsATapOfPointerMinusOne) {
    Build();
    Play({InputScriptEntry::MouseMove(0.1, {10, 10}), InputScriptEntry::MouseMove(0.2, {20, 20})}, 0.2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(dispatcher->ActiveGestures().empty());
    std::vector<int> pressedIds;
    auto watch = inputManager->Pressed.Subscribe(
        [&](InputData::PointerInput input, double) { pressedIds.push_back(input.pointerId); });
    // The script presses with id 2, but a mouse press is reported under -1, whatever id the entry
    // carries.
    Play({InputScriptEntry::PointerDown(0.3, 2, {20, 20}, PointerType::Mouse),
          InputScriptEntry::PointerUp(0.4, 2, {20, 20})},
         0.4);
    EXPECT_EQ(pressedIds, (std::vector<int>{-1}));
    EXPECT_EQ(events, (std::vector<std::string>{"longCancel", "tap"}));
}
