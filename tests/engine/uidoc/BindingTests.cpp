/*
 * Tests data bindings between a source object and the properties of interface elements. A test
 * adds elements to the fixture's panel, binds a property to a named source property and calls
 * Update on the panel, which moves the values. The fixture's `volume` and `shown` stand behind the
 * shared source, so changing them directly does not tell the source anything. The update trigger,
 * the source's change tracking and the converters decide whether and how a value arrives.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/LogType.h"
#include "engine/uidoc/ConverterGroups.h"
#include "engine/uidoc/Label.h"
#include "engine/uidoc/Panel.h"
#include "engine/uidoc/PropertySource.h"
#include "engine/uidoc/Slider.h"
#include "engine/uidoc/Toggle.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Engine::UIElements;

namespace {

class BindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Volume has a getter and a setter and can be written back. The setter uses
        // std::get<float>, which throws if the value holds another kind.
        source->Define(
            "Volume", [this] { return BindingValue(volume); },
            [this](const BindingValue& value) { volume = std::get<float>(value); });
        // Shown has no setter, so it can only be read; the test that uses it binds it towards the
        // target.
        source->Define("Shown", [this] { return BindingValue(shown); });
    }
    // Global converters are shared by the whole process, so one left registered would reach later
    // tests and hide a missing-converter warning.
    void TearDown() override { ConverterGroups::ClearGlobalConverters(); }

    template <class T>
    std::shared_ptr<T> Add() {
        auto element = std::make_shared<T>();
        panel.visualTree().Add(element);
        return element;
    }

    // Defaults to two-way binding that refreshes when the source is marked as changed, so a test
    // names only the settings it cares about.
    static DataBinding Bind(const std::shared_ptr<DataSource>& from, const char* path,
                            BindingMode mode = BindingMode::TwoWay,
                            BindingUpdateTrigger trigger = BindingUpdateTrigger::OnSourceChanged) {
        DataBinding binding;
        binding.dataSource = from;
        binding.dataSourcePath = path;
        binding.bindingMode = mode;
        binding.updateTrigger = trigger;
        return binding;
    }

    Engine::EngineRuntime runtime;
    Panel panel;
    float volume = 2.0f;
    bool shown = true;
    // Notified tracking means that the source reports a change only through NotifyPropertyChanged.
    // Its accessors capture the fixture, and being declared last it is destroyed before the fields
    // they read.
    std::shared_ptr<PropertySource> source = std::make_shared<PropertySource>(ChangeTracking::Notified);
};

} // namespace

TEST_F(BindingTest, ATwoWayBindingShowsTheSourceAndWritesTheUsersChangesBack) {
    auto slider = Add<Slider>();
    slider->SetBinding("value", Bind(source, "Volume"));
    panel.Update();
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    // The source still holds 2 when the user's 5 comes in. After the update both sides must hold
    // 5, so the old source value may not overwrite the new one.
    slider->SetValue(5.0f);
    panel.Update();
    EXPECT_FLOAT_EQ(volume, 5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
}

TEST_F(BindingTest, OnSourceChangedWaitsForTheSourceToBeMarked) {
    auto slider = Add<Slider>();
    slider->SetBinding("value", Bind(source, "Volume", BindingMode::ToTarget));
    panel.Update();
    // Changing the field without a notification leaves the slider at 2 through a whole update; 7
    // arrives only after the source is marked.
    volume = 7.0f;
    panel.Update();
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    source->NotifyPropertyChanged();
    panel.Update();
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
}

TEST_F(BindingTest, EveryUpdateAndUntrackedSourcesRefreshEachUpdate) {
    auto untracked = std::make_shared<PropertySource>(ChangeTracking::None);
    untracked->Define("Volume", [this] { return BindingValue(volume); });
    auto a = Add<Slider>();
    auto b = Add<Slider>();
    // Two ways to the same result: this binding polls a notified source through its trigger, while
    // the next keeps the default trigger but reads a source without change tracking. Neither needs
    // a notification to show 3.
    a->SetBinding("value", Bind(source, "Volume", BindingMode::ToTarget, BindingUpdateTrigger::EveryUpdate));
    b->SetBinding("value", Bind(untracked, "Volume", BindingMode::ToTarget));
    panel.Update();
    volume = 3.0f;
    panel.Update();
    EXPECT_FLOAT_EQ(a->value(), 3.0f);
    EXPECT_FLOAT_EQ(b->value(), 3.0f);
}

TEST_F(BindingTest, AToTargetBindingLeavesTheSourceAlone) {
    auto slider = Add<Slider>();
    slider->SetBinding("value", Bind(source, "Volume", BindingMode::ToTarget));
    panel.Update();
    slider->SetValue(9.0f);
    panel.Update();
    EXPECT_FLOAT_EQ(volume, 2.0f);
}

TEST_F(BindingTest, GlobalConvertersJoinKindsAndAMissingOneIsReportedOnce) {
    auto log = TestSupport::LogCapture::Install();
    auto label = Add<Label>();
    label->SetBinding("style.display", Bind(source, "Shown", BindingMode::ToTarget));
    // A bool has no built-in way to a DisplayStyle, so the binding fails on both updates, yet the
    // log must hold one warning and not one for each update.
    panel.Update();
    panel.Update();
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1);
    // The converter is chosen by its pair of source and target types. The binding made earlier
    // picks it up on the next refresh, without being set again.
    ConverterGroups::RegisterGlobalConverter<bool, DisplayStyle>(
        [](const bool& on) { return on ? DisplayStyle::Flex : DisplayStyle::None; });
    shown = false;
    source->NotifyPropertyChanged();
    panel.Update();
    EXPECT_EQ(label->style().display, DisplayStyle::None);
    log->Uninstall();
}

TEST_F(BindingTest, LocalConvertersRunBothWays) {
    auto state = std::make_shared<PropertySource>();
    int module = 4;
    state->Define(
        "State", [&] { return BindingValue(module); }, [&](const BindingValue& value) { module = std::get<int>(value); });
    auto toggle = Add<Toggle>();
    DataBinding binding = Bind(state, "State");
    // The two converters must agree with each other: 4 means off, and on is written back as 0,
    // which reads as on again because 0 != 4. If they disagreed, the toggle would flip back after
    // its own change.
    binding.sourceToUi = [](const BindingValue& value) { return BindingValue(std::get<int>(value) != 4); };
    binding.uiToSource = [](const BindingValue& on) { return BindingValue(std::get<bool>(on) ? 0 : 4); };
    toggle->SetBinding("value", binding);
    panel.Update();
    EXPECT_FALSE(toggle->value());
    toggle->SetValue(true);
    panel.Update();
    EXPECT_EQ(module, 0);
    EXPECT_TRUE(toggle->value());
}

TEST_F(BindingTest, AnElementServesAsASourceAndAGoneSourceLeavesTheBindingIdle) {
    auto slider = Add<Slider>();
    auto label = Add<Label>();
    DataBinding binding = Bind(slider, "value", BindingMode::ToTarget);
    // A label's text takes a string, so the float is cut to an int first: 4.0 becomes "4" and not
    // "4.000000".
    binding.sourceToUi = [](const BindingValue& value) {
        return BindingValue(std::to_string(static_cast<int>(std::get<float>(value))));
    };
    label->SetBinding("text", binding);
    slider->SetValueWithoutNotify(4.0f);
    panel.Update();
    EXPECT_EQ(label->text(), "4");
    auto orphan = Add<Label>();
    {
        // This pointer ends with the block, so the test's own hold on the source is gone before
        // the panel updates.
        auto temporary = std::make_shared<PropertySource>();
        orphan->SetBinding("text", Bind(temporary, "Missing"));
    }
    panel.Update();
    EXPECT_EQ(orphan->text(), "");
}

TEST(ConverterGroupsTest, NumbersConvertAndOtherKindsNeedAConverter) {
    EXPECT_EQ(ConverterGroups::Convert(BindingValue(3), ConverterGroups::IndexOf<float>()), BindingValue(3.0f));
    // A float becomes an int by rounding, not by cutting: 2.6 gives 3. A bool to a string has no
    // built-in conversion and throws.
    EXPECT_EQ(ConverterGroups::Convert(BindingValue(2.6f), ConverterGroups::IndexOf<int>()), BindingValue(3));
    EXPECT_THROW(ConverterGroups::Convert(BindingValue(true), ConverterGroups::IndexOf<std::string>()),
                 Engine::InvalidCastException);
}
