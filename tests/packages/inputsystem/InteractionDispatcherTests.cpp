/*
 * Checks how pointer reports become gesture records and which handler gets to act on them. The
 * dispatcher listens to a PointerInputManager that is not initialised here; Press and Release
 * raise its events directly with chosen ids, positions and times. The first Press of an id opens a
 * record and a further one moves it. Two fake handlers write to one shared call list, so the tests
 * can compare the exact order in which they were asked. The plain ActiveGesture tests feed points
 * to a record without a dispatcher.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/inputsystem/Runtime/Scripts/ControlsMap.h"
#include "packages/inputsystem/Runtime/Scripts/PointerInputManager.h"
#include "packages/inputsystem/Runtime/Scripts/Touch/InteractionDispatcher.h"
#include "tests/packages/inputsystem/InputSystemFixture.h"
#include "tests/support/ExpectNear.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace Kelmora::InputSystem;
using namespace Kelmora::InputSystem::Touch;
using InputSystemTests::Gesture;
using InputSystemTests::InputSystemFixture;
using Kelmora::InputSystem::InputData::PointerInput;

namespace {

// Records what it is asked ("name:press:id:records") and claims or throws as told.
class FakeHandler final : public Gestures::IGestureHandler {
public:
    FakeHandler(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(&calls) {}

    bool TryHandlePress(const std::vector<ActiveGesture>& data, std::int32_t id) override {
        return Ask("press", data, id);
    }
    bool TryHandleDrag(const std::vector<ActiveGesture>& data, std::int32_t id) override {
        return Ask("drag", data, id);
    }
    bool TryHandleRelease(const std::vector<ActiveGesture>& data, std::int32_t id) override {
        return Ask("release", data, id);
    }

    // Matched by substring, so one string can name several kinds, such as "press release".
    std::string claims; // the kinds it claims
    bool throws = false;

private:
    bool Ask(const std::string& kind, const std::vector<ActiveGesture>& data, std::int32_t id) {
        // The call is recorded before the throw, so a failing handler still shows up in the list.
        // The last number is how many records were active when it was asked.
        calls->push_back(name + ":" + kind + ":" + std::to_string(id) + ":" + std::to_string(data.size()));
        if (throws)
            throw std::runtime_error(name + " failed");
        return claims.find(kind) != std::string::npos;
    }

    std::string name;
    // Not owned: it points at the fixture's list, which must outlive the handler.
    std::vector<std::string>* calls;
};

class InteractionDispatcherTest : public InputSystemFixture {
protected:
    void SetUp() override {
        // The base setup goes first, so the scene exists before a GameObject is created.
        InputSystemFixture::SetUp();
        manager = std::make_shared<PointerInputManager>(std::make_shared<ControlsMap>());
        lifecycle = GameObject::Create("Lifecycle")->AddComponent<Kelmora::Common::AppLifecycleDispatcher>();
        first = std::make_shared<FakeHandler>("first", calls);
        second = std::make_shared<FakeHandler>("second", calls);
        // The order of this list is the order in which the handlers are asked while no one owns
        // the interaction.
        dispatcher = std::make_unique<InteractionDispatcher>(
            manager, std::vector<std::shared_ptr<Gestures::IGestureHandler>>{first, second}, lifecycle);
        dispatcher->Initialize();
    }

    // Also stands for a move: a second Press with an id that is already down reaches the handlers
    // as a drag.
    void Press(int id, Vector2 position, double time) {
        manager->Pressed.Invoke(PointerInput{id, true, position, {}, {}}, time);
    }
    void Release(int id, Vector2 position, double time) {
        manager->Released.Invoke(PointerInput{id, false, position, {}, {}}, time);
    }

    std::vector<std::string> calls;
    std::shared_ptr<PointerInputManager> manager;
    Kelmora::Common::AppLifecycleDispatcher* lifecycle = nullptr;
    std::shared_ptr<FakeHandler> first;
    std::shared_ptr<FakeHandler> second;
    std::unique_ptr<InteractionDispatcher> dispatcher;
};

} // namespace

TEST_F(InteractionDispatcherTest, SamplesMeasureTheStraightPath) {
    Press(0, {100, 100}, 1.0);
    Press(0, {110, 100}, 1.1);
    Press(0, {120, 100}, 1.2);
    const ActiveGesture& gesture = dispatcher->ActiveGestures().at(0);
    EXPECT_EQ(gesture.Samples, 3);
    // The path is 20 px long. Divided by the width, 20 / 1080 gives 0.0185185; divided by the
    // height, 20 / 1920 gives 0.0104167. The opening press counts as a sample, hence three.
    EXPECT_FLOAT_EQ(gesture.TravelDistance, 20.0f);
    EXPECT_NEAR(gesture.RelativeTravelDistance, 0.0185185f, 1e-6);
    EXPECT_NEAR(gesture.Distance, 0.0104167f, 1e-6);
    EXPECT_FLOAT_EQ(gesture.SwipeDirectionSameness, 1.0f);
    EXPECT_EQ(gesture.PreviousPosition, Vector2(110, 100));
    EXPECT_DOUBLE_EQ(gesture.StartTime, 1.0);
    EXPECT_DOUBLE_EQ(gesture.EndTime, 1.2);
}

TEST(ActiveGesture, AReportAtTheSamePositionOnlyAdvancesTheEndTime) {
    ActiveGesture gesture = Gesture(0, {100, 100}, {{110, 100}});
    ActiveGesture same = gesture;
    // The record ended at 0.1 on this same point, so a held finger moves the end to 5.0 and leaves
    // the path measures alone.
    same.SubmitPoint({110, 100}, 5.0);
    EXPECT_DOUBLE_EQ(same.EndTime, 5.0);
    EXPECT_EQ(same.Samples, gesture.Samples);
    EXPECT_EQ(same.TravelDistance, gesture.TravelDistance);
    EXPECT_EQ(same.PreviousPosition, gesture.PreviousPosition);
    EXPECT_EQ(same.SwipeDirectionSameness, gesture.SwipeDirectionSameness);
}

TEST(ActiveGesture, TurningBackLowersTheSamenessBelowZeroAndDistanceUsesTheLargerSide) {
    // One step of 100 px to the left, then three of 10 px back to the right. The finger still ends
    // 70 px left of its start.
    const ActiveGesture back = Gesture(0, {100, 100}, {{0, 100}, {10, 100}, {20, 100}, {30, 100}});
    EXPECT_LT(back.SwipeDirectionSameness, 0.0f);
    const ActiveGesture full = Gesture(0, {540, 0}, {{540, 1920}});
    EXPECT_FLOAT_EQ(full.Distance, 1.0f);
    // Crossing the full width is 1080 / 1920 = 0.5625 of the larger side, while the full height
    // above gives exactly 1.
    const ActiveGesture across = Gesture(0, {0, 960}, {{1080, 960}});
    EXPECT_LT(across.Distance, 1.0f);
}

TEST(ActiveGesture, ZeroToleranceIsTheDenormalMinimumNotTheFloatEpsilon) {
    EXPECT_TRUE(ActiveGesture::IsZero(0.0f));
    // Eight times the smallest denormal is about 1.1e-44, still zero here, whereas 1e-30 already
    // is not.
    EXPECT_TRUE(ActiveGesture::IsZero(8 * std::numeric_limits<float>::denorm_min()));
    EXPECT_FALSE(ActiveGesture::IsZero(std::numeric_limits<float>::epsilon()));
    EXPECT_FALSE(ActiveGesture::IsZero(1e-30f));
    // A step of a tiny fraction of a pixel is a sample.
    ActiveGesture gesture(0, {100, 100}, 0.0);
    // The step is about 0.0001 px and its square about 1e-8. That square is below the float
    // epsilon of 1.2e-7, so a check against epsilon could swallow the move.
    gesture.SubmitPoint({100.0001f, 100}, 0.1);
    EXPECT_EQ(gesture.Samples, 2);
}

TEST_F(InteractionDispatcherTest, TheFirstClaimOwnsUntilEveryPointerIsUp) {
    // It claims presses only. Its refusals of the later drag and releases do not cost it the
    // ownership.
    second->claims = "press";
    Press(0, {1, 1}, 0.1);
    Press(1, {5, 5}, 0.2); // a second finger while owned: the owner only
    Press(1, {6, 5}, 0.3);
    Release(1, {6, 5}, 0.4);
    Release(0, {1, 1}, 0.5);
    // The release of id 1 still counts two records, so a record is removed only after the handler
    // was asked. The owner is cleared once id 0 is up as well.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"first:press:0:1", "second:press:0:1", "second:press:1:2",
                                        "second:drag:1:2", "second:release:1:2", "second:release:0:1"}));
    EXPECT_EQ(dispatcher->ActiveHandler(), nullptr);
    EXPECT_TRUE(dispatcher->ActiveGestures().empty());
}

TEST_F(InteractionDispatcherTest, APauseDropsEverythingWithoutAReleaseAndTheNextPressStartsAfresh) {
    second->claims = "press";
    Press(0, {1, 1}, 0.1);
    Press(0, {2, 1}, 0.2);
    // The handlers get no release call for the dropped pointer; anything they keep per gesture
    // must not depend on one.
    lifecycle->Pause();
    EXPECT_TRUE(dispatcher->ActiveGestures().empty());
    EXPECT_EQ(dispatcher->ActiveHandler(), nullptr);
    calls.clear();
    Release(0, {2, 1}, 0.3); // unknown now: nothing happens
    EXPECT_TRUE(calls.empty());
    lifecycle->Unpause();
    second->claims = "";
    Press(0, {9, 9}, 0.4);
    // Both are asked again, which shows that the earlier owner was forgotten, and the single
    // record shows that the old one did not survive.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:press:0:1", "second:press:0:1"}));
    EXPECT_EQ(dispatcher->ActiveGestures().at(0).StartPosition, Vector2(9, 9));
}

TEST_F(InteractionDispatcherTest, AReleaseOfAnIdNeverPressedDoesNothing) {
    Release(7, {1, 1}, 0.1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(dispatcher->ActiveGestures().empty());
}

TEST_F(InteractionDispatcherTest, AThrowingHandlerIsLoggedCountsAsNotClaimingAndItsRecordStillGoes) {
    first->throws = true;
    second->claims = "release";
    Press(0, {1, 1}, 0.1);
    Release(0, {1, 1}, 0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:press:0:1", "second:press:0:1", "first:release:0:1",
                                               "second:release:0:1"}));
    // One exception from the press and one from the release. It is counted here because the owner
    // below throws once more.
    EXPECT_EQ(log->Count(LogType::Exception), 2);
    EXPECT_TRUE(log->Contains(LogType::Exception, "first failed"));
    EXPECT_TRUE(dispatcher->ActiveGestures().empty());
    EXPECT_EQ(dispatcher->ActiveHandler(), nullptr);

    // An owner that throws on release still loses its record and the interaction.
    first->throws = false;
    first->claims = "press";
    Press(1, {1, 1}, 0.3);
    // The handler has to claim the press before it starts to throw, or it would not be the owner
    // at release.
    first->throws = true;
    Release(1, {1, 1}, 0.4);
    EXPECT_TRUE(dispatcher->ActiveGestures().empty());
    EXPECT_EQ(dispatcher->ActiveHandler(), nullptr);
}

TEST_F(InteractionDispatcherTest, ResetAndDisposeForgetGesturesAndHandlers) {
    Press(0, {1, 1}, 0.1);
    dispatcher->Reset();
    EXPECT_TRUE(dispatcher->ActiveGestures().empty());
    dispatcher->Dispose();
    calls.clear();
    // The event is raised on the manager itself, so silence means that Dispose ended the
    // subscription.
    Press(0, {1, 1}, 0.2);
    EXPECT_TRUE(calls.empty());
}
