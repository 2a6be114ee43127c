/*
 * Checks the text the screen trace prints, using a small scene written out as JSON. The fixture
 * registers the types, writes two scene files to a temporary folder and loads the first. The tests
 * then change windows, labels, the loading screen or the scenes directly, and step one frame at a
 * time to read what was added to the stream. Each step moves the clock by 0.25 s even if nothing
 * is printed, so adding or removing one shifts the later expected times.
 */
#include "Scripts/Loading/UI/LoadingUI.h"
#include "apps/arena/ArenaTypes.h"
#include "apps/arena/ScreenTrace.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "packages/ui/Runtime/WindowsSystem/BaseNoDataWindow.h"
#include "packages/ui/Runtime/WindowsSystem/WindowContainer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace ScreenTraceTests {

// A stand-alone window without data that the scene file can create by its registered name. The
// trace prints it as "EndRoundWindow", without the leading part of that name.
class EndRoundWindow final : public Kelmora::UI::WindowsSystem::BaseNoDataWindow {
public:
    static void Describe(Engine::TypeDescription<EndRoundWindow>& type) {
        type.Base<Kelmora::UI::WindowsSystem::BaseWindow>();
    }

protected:
    void Initialize() override {}
};

// Not in the type registry: named after its object.
class UnlistedWindow final : public Kelmora::UI::WindowsSystem::BaseNoDataWindow {
protected:
    void Initialize() override {}
};

} // namespace ScreenTraceTests

// The string must match the component type in the scene text below, which is how the loader finds
// the class.
ENGINE_TYPE_NAME(ScreenTraceTests::EndRoundWindow, "ScreenTraceTests.EndRoundWindow")

namespace ScreenTraceTests {
namespace {

// A first scene with a loading screen and the window root holding "EndRoundWindow(Clone)" (order 100)
// with the labels "Place 3" and "Tap to go on"; and a content scene "MainMenu".
constexpr const char* FirstScene = R"json({"objects": [
  {"id": 1, "name": "LoadingScreen", "components": [
    {"type": "Engine.UI.Canvas", "id": 2},
    {"type": "Game.Loading.UI.LoadingUI", "id": 3, "fields": {"uiRoot": 2}}]},
  {"id": 10, "name": "WindowsRoot"},
  {"id": 20, "name": "EndRoundWindow(Clone)", "parent": 10, "components": [
    {"type": "Engine.UI.Canvas", "fields": {"sortingOrder": 100}},
    {"type": "Kelmora.UI.WindowsSystem.WindowContainer"},
    {"type": "ScreenTraceTests.EndRoundWindow"}]},
  {"id": 21, "name": "Place", "parent": 20, "components": [
    {"type": "Engine.UI.TextLabel", "fields": {"text": "Place 3"}}]},
  {"id": 22, "name": "Hint", "parent": 20, "components": [
    {"type": "Engine.UI.TextLabel", "fields": {"text": "Tap to go on"}}]}]})json";

class ScreenTraceTest : public ::testing::Test {
protected:
    // The types are registered before the scene loads, because the scene file refers to its
    // components by type name. The load is immediate, so a test can reach the objects before its
    // first frame.
    void SetUp() override {
        Engine::RegisterAssetTypes();
        Arena::RegisterArenaTypes();
        Engine::TypeRegistry::Register<EndRoundWindow>();
        folder.Write("Scenes/Launcher.scene.json", FirstScene);
        folder.Write("Scenes/MainMenu.scene.json", R"({"objects": [{"name": "Menu"}]})");
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(
            std::make_shared<Engine::AssetDatabase>(folder.Path())));
        Engine::SceneManager::LoadSceneNow("Launcher", Engine::LoadSceneMode::Single);
    }

    // One frame of 0.25 s; what the trace printed in it.
    std::string Frame() {
        // Remembers how long the output was and returns only what the frame added, so a frame in
        // which the trace stays silent gives an empty string.
        const std::size_t before = out.str().size();
        runtime.RunFrames(1, 0.25);
        return out.str().substr(before);
    }
    static Engine::GameObject& Object(const std::string& name) {
        Engine::GameObject* found = Engine::GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    static EndRoundWindow& EndRound() {
        return *Object("EndRoundWindow(Clone)").GetComponent<EndRoundWindow>();
    }
    // A window opened inside the end-of-round window (order 200), with the label "Sure?".
    static UnlistedWindow& OpenNested() {
        // The new window is a child of the end-of-round window but has its own canvas and
        // container. Its order of 200 against 100 puts it first in the trace, and its container
        // keeps its label out of the outer window's list. It is opened explicitly at the end,
        // since windows start hidden.
        Engine::GameObject* nested = Engine::GameObject::Create("ConfirmWindow(Clone)");
        nested->transform().SetParent(&Object("EndRoundWindow(Clone)").transform());
        nested->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(200);
        nested->AddComponent<Kelmora::UI::WindowsSystem::WindowContainer>();
        auto* window = nested->AddComponent<UnlistedWindow>();
        Engine::GameObject* label = Engine::GameObject::Create("Question");
        label->transform().SetParent(&nested->transform());
        label->AddComponent<Engine::UI::TextLabel>()->SetText("Sure?");
        window->SetWindowState(true);
        return *window;
    }
    static Game::Loading::UI::LoadingUI& Loading() {
        return *Object("LoadingScreen").GetComponent<Game::Loading::UI::LoadingUI>();
    }

    // Declared first, so it is destroyed after the other members.
    Engine::EngineRuntime runtime;
    TestSupport::TempFolder folder;
    std::ostringstream out;
    // Writes to the stream declared above it, which must therefore be constructed earlier and
    // destroyed later.
    Arena::ScreenTrace trace{out};
};

TEST_F(ScreenTraceTest, PrintsWhatIsOnScreenOnlyWhenItChanges) {
    EXPECT_EQ(Frame(), ""); // windows start hidden, the loading screen too
    Loading().ShowScreen();
    // Second frame, so 2 x 0.25 = 0.50. The silent third frame still counts, which is why the next
    // line printed carries 1.00.
    EXPECT_EQ(Frame(), "[0.50] loading\n");
    EXPECT_EQ(Frame(), "");

    EndRound().SetWindowState(true);
    EXPECT_EQ(Frame(), "[1.00] loading | EndRoundWindow \"Place 3\" \"Tap to go on\"\n");
    // A label can vanish in two ways, by its object being inactive or by its component being
    // disabled, and both must take it off the line. The first label is enabled again below while
    // the hint stays inactive, so only "Place 3" returns.
    Object("Hint").SetActive(false);
    EXPECT_EQ(Frame(), "[1.25] loading | EndRoundWindow \"Place 3\"\n");
    Object("Place").GetComponent<Engine::UI::TextLabel>()->SetEnabled(false);
    EXPECT_EQ(Frame(), "[1.50] loading | EndRoundWindow\n");
    Object("Place").GetComponent<Engine::UI::TextLabel>()->SetEnabled(true);
    Loading().HideScreen();
    EXPECT_EQ(Frame(), "[1.75] EndRoundWindow \"Place 3\"\n");
    EXPECT_EQ(Frame(), "");

    EndRound().SetWindowState(false);
    // An empty screen is printed as a dash rather than left out, so that the disappearance of the
    // last item shows. This is the ninth frame: 9 x 0.25 = 2.25.
    EXPECT_EQ(Frame(), "[2.25] -\n");
}

TEST_F(ScreenTraceTest, ListsWindowsTopmostFirstEachWithOnlyItsOwnLabels) {
    EndRound().SetWindowState(true);
    UnlistedWindow& nested = OpenNested();
    EXPECT_EQ(Frame(), "[0.25] ConfirmWindow \"Sure?\" | EndRoundWindow \"Place 3\" \"Tap to go on\"\n");
    // Closing the inner window removes its entry and leaves the outer window's entry as it was.
    nested.SetWindowState(false);
    EXPECT_EQ(Frame(), "[0.50] EndRoundWindow \"Place 3\" \"Tap to go on\"\n");
}

TEST_F(ScreenTraceTest, NamesTheContentScenesAndGoesOnAcrossAReloadOfTheFirstScene) {
    // Only the added scene appears by name; the first scene, "Launcher", is loaded as well but is
    // not listed.
    Engine::SceneManager::LoadScene("MainMenu", Engine::LoadSceneMode::Additive);
    EXPECT_EQ(Frame(), "[0.25] MainMenu\n");
    Loading().ShowScreen();
    EXPECT_EQ(Frame(), "[0.50] MainMenu | loading\n");

    // A single load replaces both scenes. The new loading screen starts hidden, so the trace falls
    // back to a dash, and the screen has to be looked up again before it can be shown.
    Engine::SceneManager::LoadScene("Launcher", Engine::LoadSceneMode::Single);
    EXPECT_EQ(Frame(), "[0.75] -\n");
    Loading().ShowScreen(); // the new load's screen
    EXPECT_EQ(Frame(), "[1.00] loading\n");
}

} // namespace
} // namespace ScreenTraceTests
