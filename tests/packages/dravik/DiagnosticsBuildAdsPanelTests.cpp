/*
 * Checks three small console panels: diagnostics, build and ads. The diagnostics tests click
 * buttons and set toggles, then compare the view with the static state of LogConsole and
 * PerformanceMonitor. Their fixture enables the panel and updates the view once before each test,
 * and later changes also need an update before the view is read. The build and ads tests only
 * enable their panel and look at one element.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/sdk/LogConsole.h"
#include "engine/sdk/PerformanceMonitor.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/Label.h"
#include "engine/uidoc/Toggle.h"
#include "packages/dravik/Runtime/Panels/Ads/AdsPanelController.h"
#include "packages/dravik/Runtime/Panels/Build/BuildPanelController.h"
#include "packages/dravik/Runtime/Panels/Diagnostics/DiagnosticsPanelController.h"
#include "tests/packages/dravik/support/ConsoleTestSupport.h"

#include <gtest/gtest.h>

using Engine::Sdk::ModuleState;
using Engine::Sdk::PerformanceModule;
using Engine::Sdk::PerformanceMonitor;
using Engine::UIElements::Button;
using Engine::UIElements::Toggle;
using Kelmora::Dravik::Panels::Diagnostics::DiagnosticsPanelController;

namespace {

constexpr const char* diagnosticsDocument = R"([
  {"type": "Button", "name": "show-ingame-console"},
  {"type": "Toggle", "name": "fps-module"}, {"type": "Toggle", "name": "ram-module"},
  {"type": "Toggle", "name": "info-module"}])";

class DiagnosticsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel.Enable();
        // Brings the button text and toggle values in line with the current module states before a
        // test reads them.
        shown.Update();
    }

    Engine::EngineRuntime runtime;
    ConsoleTests::ShownView shown{ConsoleTests::Document("DiagnosticsPanel", diagnosticsDocument)->Instantiate()};
    // Declared after shown because its initializer uses the view; the order also means the panel
    // is destroyed before the view holder.
    DiagnosticsPanelController panel{shown.view};
};

// Pairs a toggle's element name with the performance module it controls.
struct ModuleCase {
    const char* toggle;
    PerformanceModule module;
};

class DiagnosticsModule : public DiagnosticsPanelTest, public ::testing::WithParamInterface<ModuleCase> {};

} // namespace

TEST_F(DiagnosticsPanelTest, TheLogConsoleButtonReadsHideWhileThePopupIsOnAndFlipsIt) {
    auto* button = shown.view->Q<Button>("show-ingame-console");
    EXPECT_EQ(button->text(), "Hide");
    ConsoleTests::Click(*shown.view, "show-ingame-console");
    EXPECT_FALSE(Engine::Sdk::LogConsole::IsPopupEnabled());
    // The click changes the popup state at once, but the button text is only checked after the
    // view has been updated.
    shown.Update();
    EXPECT_EQ(button->text(), "Show");
    // The second click tests the way back and also leaves the shared popup state on, as the test
    // found it.
    ConsoleTests::Click(*shown.view, "show-ingame-console");
    shown.Update();
    EXPECT_TRUE(Engine::Sdk::LogConsole::IsPopupEnabled());
    EXPECT_EQ(button->text(), "Hide");
}

// Each module goes from on to Off and back to Full. The state is static, so ending at Full also
// leaves it on for the tests that follow.
TEST_P(DiagnosticsModule, AToggleIsOnWhileItsModuleIsNotOffAndSetsFullOrOff) {
    auto* toggle = shown.view->Q<Toggle>(GetParam().toggle);
    const PerformanceModule module = GetParam().module;
    EXPECT_TRUE(toggle->value());
    toggle->SetValue(false);
    shown.Update();
    EXPECT_EQ(PerformanceMonitor::State(module), ModuleState::Off);
    EXPECT_FALSE(toggle->value());
    toggle->SetValue(true);
    shown.Update();
    EXPECT_EQ(PerformanceMonitor::State(module), ModuleState::Full);
    // The other two modules must read Full at the end, which catches a toggle wired to the wrong
    // module.
    for (const ModuleCase other : {ModuleCase{"fps-module", PerformanceModule::FrameRate},
                                   ModuleCase{"ram-module", PerformanceModule::Memory},
                                   ModuleCase{"info-module", PerformanceModule::AdvancedInfo}})
        if (other.module != module) {
            EXPECT_EQ(PerformanceMonitor::State(other.module), ModuleState::Full);
        }
}

INSTANTIATE_TEST_SUITE_P(Modules, DiagnosticsModule,
                         ::testing::Values(ModuleCase{"fps-module", PerformanceModule::FrameRate},
                                           ModuleCase{"ram-module", PerformanceModule::Memory},
                                           ModuleCase{"info-module", PerformanceModule::AdvancedInfo}),
                         [](const ::testing::TestParamInfo<ModuleCase>& info) {
                             // Test names may not contain dashes, so "fps-module" becomes
                             // "fpsmodule".
                             std::string name = info.param.toggle;
                             std::erase(name, '-');
                             return name;
                         });

TEST(BuildPanel, ShowsThatTheBuildIsARelease) {
    // The document gives the label no text, so the "True" checked below has to come from the
    // panel.
    auto view = ConsoleTests::Document("BuildPanel", R"([{"type": "Label", "name": "release-build"}])")->Instantiate();
    Kelmora::Dravik::Panels::Build::BuildPanelController panel(view);
    panel.Enable();
    EXPECT_EQ(view->Q<Engine::UIElements::Label>("release-build")->text(), "True");
}

TEST(AdsPanel, TheDebuggerButtonIsEnabledOutsideTheEditor) {
    Engine::EngineRuntime runtime;
    // The button starts out disabled in the document, so finding it enabled afterwards shows that
    // the panel itself switched it on.
    auto view = ConsoleTests::Document("AdsPanel", R"([{"type": "Button", "name": "ads-debugger",
                                                       "attributes": {"enabled": false}}])")
                    ->Instantiate();
    Panels::Ads::AdsPanelController panel(view);
    panel.Enable();
    EXPECT_TRUE(view->Q<Button>("ads-debugger")->enabledSelf());
}
