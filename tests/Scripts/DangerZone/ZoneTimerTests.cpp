/*
 * Tests the countdown text and the two zone sliders of ZoneTimer, first through its static
 * formatter alone and then in a live scene. The fixture wires a DangerZoneController, a label and
 * two sliders to one timer; the tests step the runtime and read the widgets back. Frames last 0.25
 * s, which is exact in binary, so frame counts stand for exact times.
 */
#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/DangerZone/ZoneTimer.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using Engine::GameObject;
using Game::DangerZone::DangerZoneController;
using Game::DangerZone::ZoneTimer;

namespace {

TEST(ZoneTimer, FormatsWholeMinutesAndWholeSeconds) {
    struct Case {
        float remaining;
        std::string text;
    };
    // Fractions are cut off, not rounded: 75.5 gives 75 whole seconds, hence 01:15. Negative and
    // NaN input give 00:00, and minutes run past 59 with no hours field, so 6000 reads 100:00.
    const std::vector<Case> cases = {
        {75.5f, "01:15"},    {0.0f, "00:00"},
        {-3.0f, "00:00"},    {0.99f, "00:00"},
        {59.99f, "00:59"},   {60.0f, "01:00"},
        {61.0f, "01:01"},    {3599.5f, "59:59"},
        {6000.0f, "100:00"}, {std::numeric_limits<float>::quiet_NaN(), "00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneTimer::FormatRemaining(c.remaining), c.text) << c.remaining;
}

class ZoneTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Timer");
        zone = GameObject::Create("DangerZone")->AddComponent<DangerZoneController>();
        zone->SetRoundDuration(90.0f);
        zone->SetStartRadius(100.0f);
        // The phase begins with 89 s left, which is 1 s into the 90 s round, and takes 10 s to
        // bring the radius from 100 to 50.
        zone->SetPhases({{89.0f, 10.0f, 50.0f}});
        GameObject* object = GameObject::Create("ZoneTimer");
        label = object->AddComponent<Engine::UI::TextLabel>();
        left = GameObject::Create("Left")->AddComponent<Engine::UI::Slider>();
        right = GameObject::Create("Right")->AddComponent<Engine::UI::Slider>();
        timer = object->AddComponent<ZoneTimer>();
        timer->SetTimer(label);
        timer->SetSliders(left, right);
        timer->Construct(zone);
    }

    Engine::EngineRuntime runtime;
    DangerZoneController* zone = nullptr;
    ZoneTimer* timer = nullptr;
    Engine::UI::TextLabel* label = nullptr;
    Engine::UI::Slider* left = nullptr;
    Engine::UI::Slider* right = nullptr;
};

TEST_F(ZoneTimerTest, ShowsTheTimeLeftAndTheZoneProgressEachFrame) {
    // 14.5 s into the 90 s round: 75.5 s left.
    runtime.RunFrames(58, 0.25);
    EXPECT_EQ(label->text(), "01:15");
    // The phase began at 1 s: 13.5 of its 10 s, so the radius is down to 50 of 100.
    EXPECT_FLOAT_EQ(left->value(), 0.5f);
    EXPECT_FLOAT_EQ(right->value(), 0.5f);

    // Frame 60 is 15 s in and leaves exactly 75 s, still 01:15; frame 61 leaves 74.75 s and is the
    // first to read 01:14.
    runtime.RunFrames(2, 0.25);
    EXPECT_EQ(label->text(), "01:15");
    runtime.RunFrames(1, 0.25);
    EXPECT_EQ(label->text(), "01:14");
}

TEST_F(ZoneTimerTest, ShowsZeroAtAndAfterTheEnd) {
    // 360 frames are the whole 90 s; the 8 after them run 2 s past the end, where the text must
    // stay at zero.
    runtime.RunFrames(360, 0.25);
    EXPECT_EQ(label->text(), "00:00");
    runtime.RunFrames(8, 0.25);
    EXPECT_EQ(label->text(), "00:00");
}

TEST_F(ZoneTimerTest, TimerWithoutWidgetsOrZoneWritesNothing) {
    timer->SetTimer(nullptr);
    // Only the left slider is taken away, so the right one must keep moving without its partner.
    timer->SetSliders(nullptr, right);
    runtime.RunFrames(8, 0.25); // the phase has begun
    EXPECT_EQ(label->text(), "");
    EXPECT_FLOAT_EQ(left->value(), 0.0f);
    EXPECT_GT(right->value(), 0.0f);

    // This timer has a label but was never given a zone through Construct, so it has no time to
    // show.
    ZoneTimer* lonely = GameObject::Create("Lonely")->AddComponent<ZoneTimer>();
    Engine::UI::TextLabel* other = lonely->gameObject().AddComponent<Engine::UI::TextLabel>();
    lonely->SetTimer(other);
    runtime.RunFrames(2, 0.25);
    EXPECT_EQ(other->text(), "");
}

} // namespace
