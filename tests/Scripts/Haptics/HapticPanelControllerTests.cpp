/*
 * Drives the haptics panel controller through a small UI view holding one toggle and one button.
 * The fixture builds the view, puts it into a panel, enables the controller and runs one panel
 * update, so each test starts with the controls already bound. Clicks then show up in a recording
 * console, and switch changes are compared with the library's static state after a further panel
 * update.
 */
#include "Scripts/Haptics/HapticPanelController.h"
#include "engine/core/EngineRuntime.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/Panel.h"
#include "engine/uidoc/Toggle.h"
#include "packages/haptics/Runtime/Scripts/HapticManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Haptics::HapticPanelController;
using Kelmora::Haptics::HapticManager;
using namespace Engine::UIElements;

namespace {

class RecordingConsole final : public Kelmora::Dravik::IDravik {
public:
    void OpenConsole() override { calls.push_back("open"); }
    void CloseConsole() override { calls.push_back("close"); }
    std::vector<std::string> calls;
};

// The panel's document: the toggle "haptic-enabled" and the button "haptic-debugger".
std::shared_ptr<VisualElement> HapticView() {
    auto view = std::make_shared<VisualElement>();
    auto toggle = std::make_shared<Toggle>();
    toggle->SetName("haptic-enabled");
    auto button = std::make_shared<Button>();
    button->SetName("haptic-debugger");
    view->Add(toggle);
    view->Add(button);
    return view;
}

class HapticPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel.visualTree().Add(view);
        controller.Enable();
        panel.Update();
    }

    // Members are built from top to bottom and destroyed in reverse. The controller takes the view
    // and the console's address, so both must stay declared above it.
    Engine::EngineRuntime runtime;
    RecordingConsole console;
    Panel panel;
    std::shared_ptr<VisualElement> view = HapticView();
    HapticPanelController controller{view, &console};
};

} // namespace

TEST_F(HapticPanelTest, TheDebuggerButtonClosesTheConsole) {
    EXPECT_TRUE(view->Q<Button>("haptic-debugger")->Click());
    EXPECT_EQ(console.calls, (std::vector<std::string>{"close"}));
}

TEST_F(HapticPanelTest, TheToggleFollowsTheLibrarysSwitchBothWays) {
    auto* toggle = view->Q<Toggle>("haptic-enabled");
    const bool before = HapticManager::HapticsEnabled();
    EXPECT_EQ(toggle->value(), before);
    // Starts from whatever value the switch has. With before = true the steps are true, false,
    // true, so the test also leaves the static switch as it found it.
    toggle->SetValue(!before);
    panel.Update();
    EXPECT_EQ(HapticManager::HapticsEnabled(), !before);
    controller.Source()->SetIsHapticEnabled(before);
    panel.Update();
    EXPECT_EQ(toggle->value(), before);
    EXPECT_EQ(HapticManager::HapticsEnabled(), before);
}
