/*
 * Drives the general panel's controller against a small document built from JSON and checks what
 * reaches its labels, sliders and the engine. The fixture enables a controller on a shown view and
 * runs one panel update; the tests then change engine state or press elements and read back the
 * other side. Engine changes reach a slider, and slider changes reach the engine, by way of view
 * updates, so updates stand between a change and its check. The clock label instead follows the
 * controller's own tick. Label facts, clock texts and frame rate buttons run as parameter tables.
 */
#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Time.h"
#include "engine/uidoc/Label.h"
#include "engine/uidoc/Slider.h"
#include "engine/uidoc/SliderInt.h"
#include "packages/dravik/Runtime/Panels/General/GeneralPanelController.h"
#include "tests/packages/dravik/support/ConsoleTestSupport.h"

#include <gtest/gtest.h>

using Kelmora::Dravik::Panels::General::GeneralPanelController;
using namespace Engine::UIElements;

namespace {

// The slider ranges leave room for the values the tests use: 0.5 to 2.0 lies within 0 to 5, and 30
// and 60 lie within -1 to 120.
constexpr const char* generalDocument = R"([
  {"type": "Label", "name": "application-name"}, {"type": "Label", "name": "package-name"},
  {"type": "Label", "name": "application-version"}, {"type": "Label", "name": "build-version"},
  {"type": "Label", "name": "engine-version"}, {"type": "Label", "name": "time-value"},
  {"type": "Slider", "name": "time-scale", "attributes": {"low-value": 0, "high-value": 5}},
  {"type": "Button", "name": "time-scale-reset"},
  {"type": "SliderInt", "name": "target-fps", "attributes": {"low-value": -1, "high-value": 120}},
  {"type": "Button", "name": "fps-30"}, {"type": "Button", "name": "fps-60"}])";

class GeneralPanelTest : public ::testing::Test {
protected:
    // The caller owns the controller and holds it to the end of the test, even where the variable
    // is not used again. The version code goes in through a fake, so a test can choose an empty
    // one.
    std::unique_ptr<GeneralPanelController> Make(const std::string& versionCode) {
        auto panel = std::make_unique<GeneralPanelController>(shown.view,
                                                              std::make_shared<ConsoleTests::FakeVersionCode>(versionCode));
        panel->Enable();
        shown.Update();
        return panel;
    }
    std::string Text(const char* label) const { return shown.view->Q<Label>(label)->text(); }
    // The value text sits in a label inside the slider's handle; the empty name leaves the class
    // as the search key.
    std::string HandleText(VisualElement& slider) const {
        return slider.Q(Slider::handleName)->Q<Label>({}, Slider::handleLabelClassName)->text();
    }

    // Declared before the view, so the runtime exists first and is destroyed last.
    Engine::EngineRuntime runtime;
    ConsoleTests::ShownView shown{ConsoleTests::Document("GeneralPanel", generalDocument)->Instantiate()};
};

struct FactCase {
    const char* label;
    const char* versionCode;
    const char* text;
};

class GeneralPanelFacts : public GeneralPanelTest, public ::testing::WithParamInterface<FactCase> {};

} // namespace

TEST_P(GeneralPanelFacts, ShowsTheApplicationsFacts) {
    auto panel = Make(GetParam().versionCode);
    EXPECT_EQ(Text(GetParam().label), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Labels, GeneralPanelFacts,
                         ::testing::Values(FactCase{"application-name", "", "Arena"},
                                           FactCase{"package-name", "", "com.kelmora.arena"},
                                           FactCase{"application-version", "", "0.1.0"},
                                           FactCase{"engine-version", "", "1.0.0"},
                                           FactCase{"build-version", "", "editor"},
                                           FactCase{"build-version", "42", "42"}));

struct TimeCase {
    double seconds;
    const char* text;
};

class GeneralPanelTime : public GeneralPanelTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(GeneralPanelTime, TheGameTimeShowsAsHoursMinutesAndSecondsOfTheDay) {
    auto panel = Make("");
    // The clock is set directly instead of running frames, which gives the controller an exact
    // time to format on its next tick.
    Engine::Time::Mutable().time = GetParam().seconds;
    panel->Tick();
    EXPECT_EQ(Text("time-value"), GetParam().text);
}

// 3723.5 is 1 h, 2 min and 3.5 s, and the half second is dropped. 25 hours wrap past midnight to
// 01:00:00. 59.9996 becomes a full minute, so a rounding finer than half a second comes before the
// cut to whole seconds.
INSTANTIATE_TEST_SUITE_P(Times, GeneralPanelTime,
                         ::testing::Values(TimeCase{0.0, "00:00:00"}, TimeCase{3723.5, "01:02:03"},
                                           TimeCase{25.0 * 3600.0, "01:00:00"}, TimeCase{59.9996, "00:01:00"}));

TEST_F(GeneralPanelTest, TheTimeScaleSliderFollowsTheEngineBothWaysWithItsValueOnTheHandle) {
    auto panel = Make("");
    auto* slider = shown.view->Q<Slider>("time-scale");
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Engine::Time::SetTimeScale(2.0f);
    shown.Update();
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    // The value is checked after one update and the handle's text after a second, which allows the
    // text to lag the value by one update.
    shown.Update();
    EXPECT_EQ(HandleText(*slider), "2.0");
    // Now the other direction: the slider is the source, and the engine's scale is read after an
    // update.
    slider->SetValue(0.5f);
    shown.Update();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f);
    shown.Update();
    EXPECT_EQ(HandleText(*slider), "0.5");
    ConsoleTests::Click(*shown.view, "time-scale-reset");
    // No update runs after the click, so the reset has to reach the engine at once, taking the
    // scale from 0.5 back to 1.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

struct FpsCase {
    const char* button;
    int fps;
};

class GeneralPanelFps : public GeneralPanelTest, public ::testing::WithParamInterface<FpsCase> {};

TEST_P(GeneralPanelFps, TheFrameRateButtonsSetTheTargetAndTheSliderFollows) {
    auto panel = Make("");
    ConsoleTests::Click(*shown.view, GetParam().button);
    // The button's effect on the engine is checked before any update; only the slider is given
    // updates to catch up.
    EXPECT_EQ(Engine::Application::targetFrameRate(), GetParam().fps);
    shown.Update();
    shown.Update();
    auto* slider = shown.view->Q<SliderInt>("target-fps");
    EXPECT_EQ(slider->value(), GetParam().fps);
    // The integer slider's handle shows a bare number such as "30", unlike the time scale's "2.0".
    EXPECT_EQ(slider->Q(SliderInt::handleName)->Q<Label>({}, SliderInt::handleLabelClassName)->text(),
              std::to_string(GetParam().fps));
}

INSTANTIATE_TEST_SUITE_P(Buttons, GeneralPanelFps, ::testing::Values(FpsCase{"fps-30", 30}, FpsCase{"fps-60", 60}));
