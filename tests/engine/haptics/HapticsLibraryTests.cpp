/*
 * Tests preset playback through the two records it leaves: the calls made to the library and the
 * segments that reached the device. These records and the on/off switch are static state that is
 * reset with the runtime, so the fixture owns an EngineRuntime and gives each of its tests a fresh
 * start.
 */
#include "engine/haptics/HapticsLibrary.h"
#include "engine/haptics/VibrationDevice.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

class Haptics : public ::testing::Test {
protected:
    EngineRuntime runtime;
};

TEST_F(Haptics, PresetPlaysItsSegmentsOneAfterAnother) {
    // Moves the clock away from zero, so start times that ignored the current time would not
    // match.
    runtime.RunFrames(2, 0.5);
    const double now = Time::realtimeSinceStartup();
    HapticsLibrary::PlayPreset(HapticPresetType::Success, 1.0f, 1.0f);

    const std::vector<VibrationSegment>& played = VibrationDevice::Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], (VibrationSegment{0.5f, 0.7f, 0.05f, now}));
    // A segment starts when the one before it ends: at 0, 0.05 and 0.05 + 0.1 = 0.15 seconds after
    // now. The float suffix matters, because 0.05f widened to double differs from 0.05 by more
    // than this comparison allows.
    EXPECT_DOUBLE_EQ(played[1].startTime, now + 0.05f);
    EXPECT_DOUBLE_EQ(played[2].startTime, now + 0.05f + 0.1f);
    EXPECT_EQ(HapticsLibrary::Calls(), (std::vector<HapticsLibrary::Call>{{HapticPresetType::Success, 1.0f, 1.0f}}));
}

TEST_F(Haptics, TimeScaleStretchesAndIntensityScalesClampedToOne) {
    // The second argument scales time and the third intensity. The preset lasts 0.04 s at
    // amplitude 0.4, so 2.0 and 0.5 give 0.08 s and 0.2. An intensity of 5.0 would give 2.0 and is
    // cut to 1.
    HapticsLibrary::PlayPreset(HapticPresetType::LightImpact, 2.0f, 0.5f);
    HapticsLibrary::PlayPreset(HapticPresetType::LightImpact, 1.0f, 5.0f);

    const std::vector<VibrationSegment>& played = VibrationDevice::Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_FLOAT_EQ(played[0].duration, 0.08f);
    EXPECT_FLOAT_EQ(played[0].amplitude, 0.2f);
    EXPECT_FLOAT_EQ(played[1].duration, 0.04f);
    EXPECT_FLOAT_EQ(played[1].amplitude, 1.0f);
}

TEST_F(Haptics, SwitchedOffRecordsTheCallAndPlaysNothing) {
    EXPECT_TRUE(HapticsLibrary::HapticsEnabled());
    HapticsLibrary::SetHapticsEnabled(false);
    HapticsLibrary::PlayPreset(HapticPresetType::HeavyImpact, 1.0f, 1.0f);

    // The switch holds back the vibration, not the record of the call.
    EXPECT_EQ(HapticsLibrary::Calls().size(), 1u);
    EXPECT_TRUE(VibrationDevice::Played().empty());
}

TEST_F(Haptics, NonePlaysNothing) {
    HapticsLibrary::PlayPreset(HapticPresetType::None, 1.0f, 1.0f);
    EXPECT_TRUE(VibrationDevice::Played().empty());
    EXPECT_TRUE(HapticsLibrary::Pattern(HapticPresetType::None).empty());
}

// A plain TEST without the fixture, because it needs two runtimes in turn: the inner block ends
// the first before the second is created.
TEST(HapticsRun, RecordsAndSwitchResetWhenTheRuntimeEnds) {
    {
        EngineRuntime runtime;
        HapticsLibrary::SetHapticsEnabled(false);
        HapticsLibrary::PlayPreset(HapticPresetType::LightImpact, 1.0f, 1.0f);
    }
    EngineRuntime runtime;
    EXPECT_TRUE(HapticsLibrary::HapticsEnabled());
    EXPECT_TRUE(HapticsLibrary::Calls().empty());
}

} // namespace
