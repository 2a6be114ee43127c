/*
 * Drives a joystick through timed input scripts and compares its direction, frame by frame, with
 * the values expected. A test hands a list of entries to the input system as its source, then runs
 * frames of a chosen length. Entries take effect by real time, and the direction is then read from
 * the joystick and, in one test, from a probe that recorded it during Update. The source must be
 * in place before the frames that are meant to play it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/engine/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;
using InputTests::DirectionProbe;
using InputTests::InputTest;

namespace {

class JoystickTest : public InputTest {
protected:
    // The probe sits on the same object as the joystick, so what it records in Update can be
    // compared with what the joystick reports after the frame.
    void SetUp() override {
        InputTest::SetUp();
        GameObject* object = GameObject::Create("Joystick");
        joystick = object->AddComponent<Joystick>();
        probe = object->AddComponent<DirectionProbe>();
    }

    // Replaces whatever source was set before, so a test may call this repeatedly. Entry times
    // still count from the runtime's start, not from this call.
    void Play(std::vector<InputScriptEntry> entries) {
        Input::SetSource(std::make_shared<ScriptedInputSource>(std::move(entries)));
    }

    Joystick* joystick = nullptr;
    DirectionProbe* probe = nullptr;
};

void ExpectDirection(Vector2 actual, Vector2 expected, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << where;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << where;
}

} // namespace

TEST_F(JoystickTest, ScriptedDirectionsTakeEffectAtTheirTimesAndReleaseReadsZero) {
    Play({InputScriptEntry::Joystick(0.5, {1, 0}), InputScriptEntry::Joystick(1.0, {0, -0.5f}),
          InputScriptEntry::JoystickRelease(1.5), InputScriptEntry::Joystick(2.0, {-0.3f, 0.4f})});

    // The direction after each frame of 0.25 s (real time 0.25, 0.5, ...).
    const std::vector<Vector2> expected = {{0, 0},     {1, 0}, {1, 0}, {0, -0.5f},
                                           {0, -0.5f}, {0, 0}, {0, 0}, {-0.3f, 0.4f}};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        runtime.RunFrames(1, 0.25);
        const std::string where = "after " + std::to_string((frame + 1) * 0.25) + " s";
        ExpectDirection(joystick->Direction(), expected[frame], where);
        // Input is polled early in the frame: Update of the same frame already saw it.
        ASSERT_EQ(probe->seen.size(), frame + 1);
        ExpectDirection(probe->seen.back(), expected[frame], where + ", in Update");
    }
}

// After nine frames the clock is near 0.9 s and nothing is due. After the tenth it is still
// strictly below 1.0, yet the entry must apply, so a plain "entry time <= now" comparison would
// fail here.
TEST_F(JoystickTest, EntryIsNotAFrameLateWhenFrameTimesRoundBelowIt) {
    Play({InputScriptEntry::Joystick(1.0, {0, 1})});

    runtime.RunFrames(9, 0.1);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
    // Ten frames of 0.1 s add up to 0.9999999999999999 s.
    runtime.RunFrames(1, 0.1);
    EXPECT_LT(Time::realtimeSinceStartup(), 1.0);
    EXPECT_EQ(joystick->Direction(), Vector2(0, 1));
}

TEST_F(JoystickTest, ScriptRunsOnWhileGameTimeIsStopped) {
    // With the scale at zero game time stands still, while two frames of 0.25 s still bring real
    // time to the 0.5 s entry.
    Time::SetTimeScale(0.0f);
    Play({InputScriptEntry::Joystick(0.5, {1, 0}), InputScriptEntry::JoystickRelease(1.0)});

    runtime.RunFrames(2, 0.25);
    EXPECT_EQ(joystick->Direction(), Vector2(1, 0));
    runtime.RunFrames(2, 0.25);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
}

TEST_F(JoystickTest, EntriesDueInOneFrameApplyInListOrder) {
    Play({InputScriptEntry::Joystick(0.1, {1, 0}), InputScriptEntry::JoystickRelease(0.2),
          InputScriptEntry::Joystick(0.3, {0, 1}), InputScriptEntry::Joystick(0.3, {0, -1}),
          InputScriptEntry::Joystick(0.7, {1, 1}), InputScriptEntry::JoystickRelease(0.8)});

    // One frame reaches 0.5 s and makes four entries due. The two at 0.3 s tie, and the later one
    // in the list, (0, -1), wins.
    runtime.RunFrames(1, 0.5);
    EXPECT_EQ(joystick->Direction(), Vector2(0, -1));
    // A press and release between two frames is never seen.
    runtime.RunFrames(1, 0.5);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
    EXPECT_FALSE(Input::joystickHeld());
}

TEST_F(JoystickTest, DirectionIsClampedToLengthOne) {
    struct Case {
        Vector2 offset;
        Vector2 direction;
    };
    // An offset of (3, 4) has length 5 and shrinks to (0.6, 0.8), while (0.3, -0.4) has length 0.5
    // and stays as it is. Squaring 1e30 overflows a float, so that case fails if the length is
    // taken from plain float squares.
    const Case cases[] = {
        {{3, 4}, {0.6f, 0.8f}},         {{0, -2}, {0, -1}}, {{1, 0}, {1, 0}},
        {{0.3f, -0.4f}, {0.3f, -0.4f}}, {{0, 0}, {0, 0}},   {{1e30f, -1e30f}, {0.70710678f, -0.70710678f}},
    };
    double time = 0.0;
    for (const Case& test : cases) {
        // Real time carries on across the cases, so each script's single entry is placed at the
        // end of the frame about to run.
        time += 0.25;
        Play({InputScriptEntry::Joystick(time, test.offset)});
        runtime.RunFrames(1, 0.25);
        const std::string where = "offset " + test.offset.ToString();
        // Also true for the zero offset: a stick held at its centre counts as held.
        ASSERT_TRUE(Input::joystickHeld()) << where;
        ExpectDirection(joystick->Direction(), test.direction, where);
        EXPECT_LE(joystick->Direction().Magnitude(), 1.0f + 1e-6f) << where;
    }
}

TEST_F(JoystickTest, HiddenOrDisabledJoystickReadsZeroWhileTheStickIsHeld) {
    Play({InputScriptEntry::Joystick(0.0, {0.5f, 0})});
    runtime.RunFrames(1, 0.25);
    ASSERT_EQ(joystick->Direction(), Vector2(0.5f, 0));

    joystick->SetEnabled(false);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
    joystick->SetEnabled(true);
    joystick->gameObject().SetActive(false);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
    joystick->gameObject().SetActive(true);
    EXPECT_EQ(joystick->Direction(), Vector2(0.5f, 0));
}

TEST_F(JoystickTest, WithoutASourceNothingIsHeld) {
    runtime.RunFrames(3, 0.25);
    EXPECT_EQ(Input::source(), nullptr);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
}
