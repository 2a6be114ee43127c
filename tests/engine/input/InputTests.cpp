/*
 * Checks how input changes reach a frame and how long they last, from scripted entries through the
 * current source to what Input reports. Most tests install a source with Play, advance the manual
 * clock with RunFrames and read Input afterwards. Events and clicks last one frame, while held
 * pointers and the joystick carry over until they are released or the source changes. Other tests
 * build a ScriptedInputSource or InputState directly to check what they refuse, and the last one
 * follows the state across the end of a runtime.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LogType.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/engine/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using InputTests::InputTest;

namespace {

// Needs a living runtime, since SetSource throws without one. The source is returned so that a
// test can ask whether it has finished or install it again later.
std::shared_ptr<ScriptedInputSource> Play(std::vector<InputScriptEntry> entries) {
    auto source = std::make_shared<ScriptedInputSource>(std::move(entries));
    Input::SetSource(source);
    return source;
}

// Keeps the order in which Input lists the pointers, so comparing the result also checks that
// order.
std::vector<int> DownIds() {
    std::vector<int> ids;
    for (const Pointer& pointer : Input::pointers())
        ids.push_back(pointer.pointerId);
    return ids;
}

// A source that counts its polls and may replace itself while polled.
class CountingSource : public IInputSource {
public:
    void Poll(double, InputState&) override {
        ++polls;
        // Makes the swap from inside the poll, while this object is still running. The count goes
        // up first, so the poll that replaces the source is counted too.
        if (replacement)
            Input::SetSource(std::move(*replacement));
    }

    int polls = 0;
    // The optional tells "leave the source alone" apart from "replace it with a null source",
    // which a bare pointer could not.
    std::optional<std::shared_ptr<IInputSource>> replacement;
};

} // namespace

// Each frame of 0.5 gathers several entries: the first ends at 0.5 and takes those at 0.1 and 0.2,
// the second ends at 1.0 and takes those at 0.6 and 0.7. Pointer 7 is never lifted, so it shows
// what outlasts a frame.
TEST_F(InputTest, PointerEventsReportEachChangeInOrderForOneFrame) {
    Play({InputScriptEntry::PointerDown(0.1, 0, {100, 200}),
          InputScriptEntry::PointerDown(0.2, 7, {300, 400}, PointerType::Mouse),
          InputScriptEntry::PointerMove(0.6, 0, {110, 220}),
          InputScriptEntry::PointerUp(0.7, 0, {120, 240})});

    runtime.RunFrames(1, 0.5);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(DownIds(), (std::vector<int>{0, 7}));
    EXPECT_EQ(Input::pointerEvents(),
              (std::vector<PointerEvent>{{PointerPhase::Down, 0, PointerType::Touch, {100, 200}, 0.1},
                                         {PointerPhase::Down, 7, PointerType::Mouse, {300, 400}, 0.2}}));

    runtime.RunFrames(1, 0.5);
    EXPECT_EQ(DownIds(), (std::vector<int>{7}));
    // The events carry the scripted times, not the time of the frame that polled them.
    EXPECT_EQ(Input::pointerEvents(),
              (std::vector<PointerEvent>{{PointerPhase::Move, 0, PointerType::Touch, {110, 220}, 0.6},
                                         {PointerPhase::Up, 0, PointerType::Touch, {120, 240}, 0.7}}));
    // ASSERT ends the test here if the pointer is gone, before the next line dereferences it.
    ASSERT_NE(Input::state().FindPointer(7), nullptr);
    EXPECT_EQ(Input::state().FindPointer(7)->position, Vector2(300, 400));
    EXPECT_EQ(Input::state().FindPointer(0), nullptr);

    // No entry is due in this frame. The event list is emptied all the same, but pointer 7 stays
    // down, so held state does not depend on new events.
    runtime.RunFrames(1, 0.5);
    EXPECT_TRUE(Input::pointerEvents().empty());
    EXPECT_EQ(DownIds(), (std::vector<int>{7}));
}

// Both clicks fall exactly on the end of the first frame, 0.25, and count as due in it. With equal
// times they keep the order of the list.
TEST_F(InputTest, ClicksNameTheirTargetsForTheFrameTheyHappenIn) {
    Play({InputScriptEntry::Click(0.25, "BoostButton"), InputScriptEntry::Click(0.25, "StartButton")});

    runtime.RunFrames(1, 0.25);
    EXPECT_EQ(Input::clicks(), (std::vector<std::string>{"BoostButton", "StartButton"}));
    runtime.RunFrames(1, 0.25);
    EXPECT_TRUE(Input::clicks().empty());
}

// The old source leaves the joystick held and pointer 3 down, last moved to (55, 66). Reusing id 3
// in the new source makes the order matter: if its press came before the release, the pointer
// would still be down and the press would be refused.
TEST_F(InputTest, ChangingTheSourceReleasesWhatTheOldOneHeld) {
    Play({InputScriptEntry::Joystick(0.0, {1, 0}), InputScriptEntry::PointerDown(0.0, 3, {50, 60}),
          InputScriptEntry::PointerMove(0.1, 3, {55, 66})});
    runtime.RunFrames(1, 0.25);
    ASSERT_TRUE(Input::joystickHeld());

    // The new source's first entries apply after the release, in the same poll.
    Play({InputScriptEntry::PointerDown(0.0, 3, {10, 10})});
    runtime.RunFrames(1, 0.25);
    EXPECT_FALSE(Input::joystickHeld());
    // The Up made by the change carries the last known position and the frame's time, 0.25 + 0.25
    // = 0.5. The Down carries its scripted time, 0.0, so times in one frame's list need not rise.
    EXPECT_EQ(Input::pointerEvents(),
              (std::vector<PointerEvent>{{PointerPhase::Up, 3, PointerType::Touch, {55, 66}, 0.5},
                                         {PointerPhase::Down, 3, PointerType::Touch, {10, 10}, 0.0}}));

    // A null source is allowed and releases in the same way: the next frame has a single Up, for
    // pointer 3, and nothing follows it.
    Input::SetSource(nullptr);
    runtime.RunFrames(1, 0.25);
    EXPECT_TRUE(Input::pointers().empty());
    ASSERT_EQ(Input::pointerEvents().size(), 1u);
    EXPECT_EQ(Input::pointerEvents()[0].phase, PointerPhase::Up);
}

// Unlike a change of source, this must not release anything. The only joystick entry was played in
// the first frame, so the stick is still held after the second only if its state was left alone.
TEST_F(InputTest, SettingTheSameSourceAgainKeepsItsState) {
    auto source = Play({InputScriptEntry::Joystick(0.0, {0, 1})});
    runtime.RunFrames(1, 0.25);
    Input::SetSource(source);
    runtime.RunFrames(1, 0.25);
    EXPECT_TRUE(Input::joystickHeld());
}

TEST_F(InputTest, SourceIsPolledOncePerFrameAndMayReplaceItself) {
    auto first = std::make_shared<CountingSource>();
    auto second = std::make_shared<CountingSource>();
    // Copies the pointer, so the test can still read the second source's polls after the swap.
    first->replacement = second;
    Input::SetSource(first);

    runtime.RunFrames(1, 0.25);
    // Replaced while polled: the first source lives through its poll, the second is polled next frame.
    EXPECT_EQ(first->polls, 1);
    EXPECT_EQ(second->polls, 0);
    // The swap shows in Input::source() at once, although the new source waits for the next frame
    // to be polled.
    EXPECT_EQ(Input::source(), second);
    runtime.RunFrames(2, 0.25);
    EXPECT_EQ(first->polls, 1);
    EXPECT_EQ(second->polls, 2);
}

// An entry that fits the script can still clash with the state during play. The error goes to the
// log as an exception and does not leave RunFrames, and the joystick entry at the same time, 0.5,
// is still applied.
TEST_F(InputTest, RefusedEntryIsLoggedAndTheScriptPlaysOn) {
    auto source =
        Play({InputScriptEntry::PointerDown(0.0, 1, {5, 5}), InputScriptEntry::PointerUp(0.5, 1, {5, 5}),
              InputScriptEntry::Joystick(0.5, {0, 1})});
    runtime.RunFrames(1, 0.25);
    // Taking the source away lifts pointer 1, so the script's own lift finds it up.
    Input::SetSource(nullptr);
    runtime.RunFrames(1, 0.25);
    // The source goes on from where it stopped and does not start over. If it played the press at
    // 0.0 again, pointer 1 would be down and the lift would succeed.
    Input::SetSource(source);
    runtime.RunFrames(1, 0.25);

    EXPECT_TRUE(log->Contains(LogType::Exception, "Pointer 1 cannot lift: it is not down."));
    EXPECT_TRUE(Input::joystickHeld());
    EXPECT_TRUE(source->Finished());
}

// The constructor checks the whole list before anything is played, so no source is installed and
// no frame is run. Messages count entries from 0 and name the member at fault in brackets. Equal
// times are accepted, so "move after lift", with all three entries at 0, fails for its pointer and
// not for its order.
TEST_F(InputTest, EntriesGivenInCodeAreChecked) {
    struct Case {
        const char* name;
        std::vector<InputScriptEntry> entries;
        const char* message;
    };
    const Case cases[] = {
        {"negative time",
         {InputScriptEntry::JoystickRelease(-1)},
         "Input script entry 0 (time): the time must"},
        {"out of order",
         {InputScriptEntry::JoystickRelease(2), InputScriptEntry::JoystickRelease(1)},
         "Input script entry 1 (time): entries must be in time order, but 1 comes after 2."},
        {"not finite", {InputScriptEntry::Joystick(0, {NAN, 0})}, "entry 0 (direction)"},
        {"down twice",
         {InputScriptEntry::PointerDown(0, 2, {}), InputScriptEntry::PointerDown(1, 2, {})},
         "entry 1 (pointerId): pointer 2 is already down (since entry 0)."},
        {"lift without press",
         {InputScriptEntry::PointerUp(0, 0, {})},
         "entry 0 (pointerId): pointer 0 is not down."},
        {"move after lift",
         {InputScriptEntry::PointerDown(0, 0, {}), InputScriptEntry::PointerUp(0, 0, {}),
          InputScriptEntry::PointerMove(0, 0, {})},
         "entry 2 (pointerId)"},
        {"click without target", {InputScriptEntry::Click(0, "")}, "entry 0 (target)"},
    };
    // Any exception other than ArgumentException leaves the loop and fails the test.
    for (const Case& test : cases) {
        try {
            ScriptedInputSource source(test.entries);
            ADD_FAILURE() << test.name << ": accepted";
        } catch (const ArgumentException& e) {
            EXPECT_NE(e.Message().find(test.message), std::string::npos) << test.name << ": " << e.Message();
        }
    }
}

// A new entry is checked against those already there: 0.5 comes before the last time, 1.0, and
// pointer 0 is already down. The lift at 2.0 is then accepted, so the refusals left neither an
// entry nor a changed pointer behind.
TEST_F(InputTest, AddRefusesAnEntryThatDoesNotFitAndKeepsTheRest) {
    ScriptedInputSource source({InputScriptEntry::PointerDown(1.0, 0, {})});
    EXPECT_THROW(source.Add(InputScriptEntry::Joystick(0.5, {1, 0})), ArgumentException);
    EXPECT_THROW(source.Add(InputScriptEntry::PointerDown(2.0, 0, {})), ArgumentException);
    source.Add(InputScriptEntry::PointerUp(2.0, 0, {}));
    EXPECT_EQ(source.entries().size(), 2u);
}

// A write is checked before it changes anything. After six refused calls the state still holds
// just the first press: pointer 1 at (1, 1), one event and no joystick.
TEST_F(InputTest, StateRefusesInconsistentWritesAndStaysAsItWas) {
    InputState state;
    state.PointerDown(1, PointerType::Touch, {1, 1}, 0);
    EXPECT_THROW(state.PointerDown(1, PointerType::Touch, {2, 2}, 0), InvalidOperationException);
    EXPECT_THROW(state.PointerMove(2, {2, 2}, 0), InvalidOperationException);
    EXPECT_THROW(state.PointerUp(2, {2, 2}, 0), InvalidOperationException);
    EXPECT_THROW(state.PointerMove(1, {INFINITY, 0}, 0), ArgumentException);
    EXPECT_THROW(state.SetJoystick({0, NAN}), ArgumentException);
    EXPECT_THROW(state.Click(""), ArgumentException);
    EXPECT_EQ(state.pointers(), (std::vector<Pointer>{{1, PointerType::Touch, {1, 1}}}));
    EXPECT_EQ(state.pointerEvents().size(), 1u);
    EXPECT_FALSE(state.joystickHeld());
}

// A plain TEST, because the InputTest fixture keeps its own runtime alive for the whole test, and
// here the runtime has to end midway.
TEST(InputRuntime, StateAndSourceEndWithTheRuntime) {
    {
        EngineRuntime runtime;
        Play({InputScriptEntry::Joystick(0, {1, 0}), InputScriptEntry::PointerDown(0, 0, {1, 1})});
        runtime.RunFrames(1, 0.25);
        ASSERT_TRUE(Input::joystickHeld());
    }
    // Reading stays possible without a runtime and gives empty state, but setting a source throws,
    // even a null one.
    EXPECT_EQ(Input::source(), nullptr);
    EXPECT_FALSE(Input::joystickHeld());
    EXPECT_TRUE(Input::pointers().empty());
    EXPECT_THROW(Input::SetSource(nullptr), InvalidOperationException);

    // A later runtime polls again.
    EngineRuntime runtime;
    Play({InputScriptEntry::Joystick(0, {0, 1})});
    runtime.RunFrames(1, 0.25);
    // The offset (0, 1) can only come from the new script, as the first runtime's stick was held
    // at (1, 0).
    EXPECT_EQ(Input::joystickOffset(), Vector2(0, 1));
}
