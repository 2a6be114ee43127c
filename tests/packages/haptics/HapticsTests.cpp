/*
 * Checks the haptics components down to the vibration segments that reach the device. A cue or
 * pattern calls the haptics library, which records the call and passes timed segments to the
 * vibration device, so tests can look at either end. The second fixture adds two scenes on disk to
 * show how duplicate event systems are resolved when scenes are loaded together. Type registration
 * comes first in SetUp, before anything is invoked or loaded by name.
 */
#include "packages/haptics/Runtime/Scripts/EventSystemDuplicateDestroyer.h"
#include "packages/haptics/Runtime/Scripts/HapticCue.h"
#include "packages/haptics/Runtime/Scripts/HapticManager.h"
#include "packages/haptics/Runtime/Scripts/HapticPattern.h"
#include "packages/haptics/Runtime/Scripts/RegisterHapticsTypes.h"
#include "packages/haptics/Runtime/Scripts/TextSlider.h"

#include "tests/support/TempFolder.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/haptics/HapticsLibrary.h"
#include "engine/haptics/VibrationDevice.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PersistentMethods.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Kelmora::Haptics;
using Engine::HapticPresetType;
using Engine::HapticsLibrary;
using Engine::VibrationDevice;
using Engine::VibrationSegment;

namespace {

class Haptics : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterHapticsTypes();
        Engine::SceneManager::CreateScene("Haptics");
    }

    // The preset's table pattern as played now with `timeScale`.
    static std::vector<VibrationSegment> Expected(HapticPresetType preset, float timeScale) {
        // Lays the segments end to end from the current time: with a scale of 2, table durations
        // of 0.1 and 0.2 become 0.2 and 0.4, starting at now and now + 0.2. The comparison is
        // exact, so this must be called before the clock moves on from the play.
        std::vector<VibrationSegment> segments = HapticsLibrary::Pattern(preset);
        double start = Engine::Time::realtimeSinceStartup();
        for (VibrationSegment& segment : segments) {
            segment.duration *= timeScale;
            segment.startTime = start;
            start += segment.duration;
        }
        return segments;
    }

    Engine::EngineRuntime runtime;
};

TEST_F(Haptics, UneditedCuePlaysTheLightImpactAtItsTimeScale) {
    HapticCue cue;
    cue.PlayFeedback(1.0f);
    EXPECT_EQ(HapticsLibrary::Calls(), (std::vector<HapticsLibrary::Call>{{HapticPresetType::LightImpact, 1.0f, 1.0f}}));
    EXPECT_EQ(VibrationDevice::Played(), Expected(HapticPresetType::LightImpact, 1.0f));

    // Removes the first play's segments, so the next comparison sees only the scaled ones.
    VibrationDevice::Clear();
    cue.SetFeedbackTimeScale(2.0f);
    cue.PlayFeedback(1.0f);
    EXPECT_EQ(VibrationDevice::Played(), Expected(HapticPresetType::LightImpact, 2.0f));
    EXPECT_FLOAT_EQ(VibrationDevice::Played().at(0).duration, 2.0f * HapticsLibrary::Pattern(HapticPresetType::LightImpact).at(0).duration);
}

TEST_F(Haptics, CuePlaysThroughTheLibraryWhileHapticsAreSwitchedOff) {
    HapticManager::SetHapticsEnabled(false);
    EXPECT_FALSE(HapticManager::HapticsEnabled());
    HapticCue cue;
    cue.PlayFeedback(1.0f);
    // The switch acts below the library: the call is still recorded, but no segment reaches the
    // device.
    EXPECT_EQ(HapticsLibrary::Calls().size(), 1u);
    EXPECT_TRUE(VibrationDevice::Played().empty());
}

TEST_F(Haptics, PatternTakesItsSlidersOrPlaysAtOne) {
    Engine::GameObject* object = Engine::GameObject::Create("Pattern");
    auto* pattern = object->AddComponent<HapticPattern>();
    pattern->SetPreset(HapticPreset::HeavyImpact);
    pattern->PlayHaptic();

    auto* intensity = object->AddComponent<Engine::UI::Slider>();
    auto* time = Engine::GameObject::Create("Time")->AddComponent<Engine::UI::Slider>();
    // Raised before the value is set, so that 2.0 lies within the slider's range.
    time->SetMaxValue(3.0f);
    intensity->SetValue(0.3f);
    time->SetValue(2.0f);
    pattern->SetSliders(intensity, time);
    // Bound to a button in the test window's template.
    ASSERT_TRUE(Engine::UI::PersistentMethods::Invoke(*pattern, "PlayHaptic"));

    // The first call was made without sliders and used 1 for both values. In a Call the time scale
    // comes before the intensity, the reverse of SetSliders, so the second reads 2.0 and then 0.3.
    EXPECT_EQ(HapticsLibrary::Calls(), (std::vector<HapticsLibrary::Call>{{HapticPresetType::HeavyImpact, 1.0f, 1.0f},
                                                                        {HapticPresetType::HeavyImpact, 2.0f, 0.3f}}));
}

TEST_F(Haptics, TextSliderShowsOneDecimalAndFollowsOnlyWhileEnabled) {
    Engine::GameObject* object = Engine::GameObject::Create("Slider");
    auto* slider = object->AddComponent<Engine::UI::Slider>();
    auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::UI::TextLabel>();
    slider->SetValue(0.42f);
    // The component is added while its object is inactive, so it first becomes enabled when slider
    // and label are both in place. No call passes the slider in; after Reset the component follows
    // the one on its own object. Enabling shows the current value at once, 0.42 as 0.4.
    object->SetActive(false);
    auto* text = object->AddComponent<TextSlider>();
    text->Reset();
    text->SetText(label);
    object->SetActive(true);
    EXPECT_EQ(label->text(), "0.4");

    slider->SetValue(0.77f);
    EXPECT_EQ(label->text(), "0.8");

    text->SetEnabled(false);
    slider->SetValue(0.1f);
    EXPECT_EQ(label->text(), "0.8");
}

class EventSystems : public Haptics {
protected:
    void SetUp() override {
        // The base step registers the haptics types, which the scene files below refer to by name.
        Haptics::SetUp();
        database = std::make_shared<Engine::AssetDatabase>(assets.Path());
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
        for (const char* scene : {"First", "Second"})
            assets.Write(std::string("Scenes/") + scene + ".scene.json", R"({"objects": [{"id": 1, "name": ")" +
                                                                             std::string(scene) + R"(EventSystem",
                "components": [{"type": "Engine.UI.EventSystem", "id": 2},
                               {"type": "Kelmora.Haptics.EventSystemDuplicateDestroyer", "id": 3}]}]})");
    }

    TestSupport::TempFolder assets;
    std::shared_ptr<Engine::AssetDatabase> database;
};

TEST_F(EventSystems, SecondScenesEventSystemRemovesItsOwnObject) {
    Engine::SceneManager::LoadScene("First");
    runtime.RunFrames(1, 0.02);
    ASSERT_NE(Engine::GameObject::Find("FirstEventSystem"), nullptr);

    // Additive loading keeps the first scene, so two event systems meet. The newcomer's whole
    // object goes, not just its component, and the first stays current.
    Engine::SceneManager::LoadScene("Second", Engine::LoadSceneMode::Additive);
    runtime.RunFrames(2, 0.02);
    EXPECT_EQ(Engine::GameObject::Find("SecondEventSystem"), nullptr);
    EXPECT_NE(Engine::GameObject::Find("FirstEventSystem"), nullptr);
    EXPECT_EQ(Engine::UI::EventSystem::current(), Engine::GameObject::Find("FirstEventSystem")->GetComponent<Engine::UI::EventSystem>());
}

} // namespace
