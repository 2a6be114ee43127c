/*
 * Checks how the console switches between its heads-up frame and its main frame, and how panels in
 * the main frame are enabled, ticked and removed. The fixture builds a small scene with one Dravik
 * component and a child object for each frame, then activates the parent once everything is
 * connected. Open and close events from both frames go into one list, so tests can check their
 * order across frames. The last tests cover the margins taken from the screen's safe area.
 */
#include "engine/camera/Screen.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/uidoc/Button.h"
#include "packages/dravik/Runtime/Scripts/Dravik.h"
#include "packages/dravik/Runtime/Scripts/DravikTypes.h"
#include "packages/dravik/Runtime/Scripts/Elements/SafeAreaManager.h"
#include "tests/packages/dravik/support/ConsoleTestSupport.h"

#include <gtest/gtest.h>

using namespace Kelmora::Dravik;
using Engine::UIElements::DisplayStyle;
using Engine::UIElements::UIDocument;

namespace {

constexpr const char* hudDocument = R"([{"type": "Button", "name": "open-console", "text": "Console"}])";
// Two buttons share the name "close-button" on purpose: the frame has to attach its handler to
// each match and not just the first.
constexpr const char* mainDocument = R"([
  {"type": "Kelmora.Dravik.Elements.SafeAreaManager", "name": "safe-area", "children": [
    {"type": "Button", "name": "close-button", "text": "X"},
    {"type": "ScrollView", "name": "body"},
    {"type": "Button", "name": "close-button", "text": "Close"}]}])";

// A console as a scene holds it: the heads-up frame shown, the main frame hidden.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        DravikTypes::Register();
        Engine::SceneManager::CreateScene("Console");
        Engine::GameObject* object = Engine::GameObject::Create("Dravik");
        // Kept inactive while components are added, so that none of them starts before it has its
        // document, its start state and its partner frame.
        object->SetActive(false);
        dravik = object->AddComponent<Dravik>();
        hud = AddFrame<HudFrame>(*object, "Hud", hudDocument, true);
        main = AddFrame<MainFrame>(*object, "Main", mainDocument, false);
        // The main frame comes first here, although the heads-up frame was created first.
        dravik->SetFrames(main, hud);
        subscriptions.push_back(main->OnOpen().Subscribe([this] { events.push_back("main open"); }));
        subscriptions.push_back(main->OnClose().Subscribe([this] { events.push_back("main close"); }));
        subscriptions.push_back(hud->OnOpen().Subscribe([this] { events.push_back("hud open"); }));
        subscriptions.push_back(hud->OnClose().Subscribe([this] { events.push_back("hud close"); }));
        object->SetActive(true);
        // Activation may raise events of its own; clearing them leaves each test with only those
        // it causes.
        events.clear();
    }

    // Puts the frame on a child object with its own UIDocument. The document and the start state
    // have to be set before SetUp activates the parent, because the frame starts from them.
    template <class Frame>
    Frame* AddFrame(Engine::GameObject& parent, const char* name, const char* elements, bool active) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform().SetParent(&parent.transform());
        auto* document = object->AddComponent<UIDocument>();
        document->SetVisualTreeAsset(ConsoleTests::Document(name, elements));
        auto* frame = object->AddComponent<Frame>();
        frame->SetDocument(document);
        frame->SetActiveAtStart(active);
        frame->Construct(dravik);
        return frame;
    }

    Engine::EngineRuntime runtime;
    Dravik* dravik = nullptr;
    HudFrame* hud = nullptr;
    MainFrame* main = nullptr;
    std::vector<std::string> events;
    // Declared after events, so the subscriptions are destroyed before the list their handlers
    // write to.
    std::vector<Engine::EventSubscription> subscriptions;
};

} // namespace

TEST_F(ConsoleTest, StartsWithTheStatesTheFramesWereSavedWith) {
    EXPECT_TRUE(hud->IsActive());
    EXPECT_FALSE(main->IsActive());
    EXPECT_EQ(hud->Root().style().display, DisplayStyle::Flex);
    EXPECT_EQ(main->Root().style().display, DisplayStyle::None);
}

TEST_F(ConsoleTest, TheOpenButtonShowsTheMainFrameHidesTheHudAndRaisesTheirEvents) {
    ConsoleTests::Click(hud->Root(), "open-console");
    EXPECT_TRUE(main->IsActive());
    EXPECT_FALSE(hud->IsActive());
    EXPECT_EQ(main->Root().style().display, DisplayStyle::Flex);
    EXPECT_EQ(hud->Root().style().display, DisplayStyle::None);
    // The order matters: the main frame opens before the heads-up frame closes.
    EXPECT_EQ(events, (std::vector<std::string>{"main open", "hud close"}));
}

TEST_F(ConsoleTest, EveryCloseButtonClosesTheConsole) {
    for (auto* button : main->Root().Query<Engine::UIElements::Button>("close-button")) {
        // The previous pass closed the console, so it is reopened for each button, and the events
        // of that opening are then cleared.
        dravik->OpenConsole();
        events.clear();
        EXPECT_TRUE(button->Click());
        EXPECT_FALSE(main->IsActive());
        EXPECT_TRUE(hud->IsActive());
        EXPECT_EQ(events, (std::vector<std::string>{"main close", "hud open"}));
    }
}

// An open console ticks each panel once per frame, so three frames give 3; the count stays at 0
// before opening and at 3 after closing.
TEST_F(ConsoleTest, PanelsTickOnlyWhileTheConsoleIsOpen) {
    auto panel = std::make_shared<ConsoleTests::CountingPanel>();
    dravik->AddPanel(panel, std::make_shared<Engine::UIElements::VisualElement>());
    runtime.RunFrames(3, 0.1);
    EXPECT_EQ(panel->ticks, 0);
    dravik->OpenConsole();
    runtime.RunFrames(3, 0.1);
    EXPECT_EQ(panel->ticks, 3);
    dravik->CloseConsole();
    runtime.RunFrames(3, 0.1);
    EXPECT_EQ(panel->ticks, 3);
}

TEST_F(ConsoleTest, APanelAddedTwiceIsRegisteredAndEnabledOnceAndItsViewGoesIntoTheBody) {
    auto panel = std::make_shared<ConsoleTests::CountingPanel>();
    auto view = std::make_shared<Engine::UIElements::VisualElement>();
    dravik->AddPanel(panel, view);
    // The panel identifies the entry, not the view: the second call passes another view, yet the
    // first one stays attached and the panel is not enabled again.
    dravik->AddPanel(panel, std::make_shared<Engine::UIElements::VisualElement>());
    EXPECT_EQ(main->PanelCount(), 1u);
    EXPECT_EQ(panel->enables, 1);
    EXPECT_EQ(view->parent(), &main->Content());
    dravik->RemovePanel(panel);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(panel->disables, 1);
    // Removing a panel twice, or one that was never added, changes nothing, so Disable is not
    // called a second time.
    dravik->RemovePanel(panel);
    dravik->RemovePanel(std::make_shared<ConsoleTests::CountingPanel>());
    EXPECT_EQ(panel->disables, 1);
}

TEST_F(ConsoleTest, DisablingTheMainFrameDisablesItsPanelsAndItsCloseButtons) {
    auto panel = std::make_shared<ConsoleTests::CountingPanel>();
    dravik->AddPanel(panel, std::make_shared<Engine::UIElements::VisualElement>());
    dravik->OpenConsole();
    main->SetEnabled(false);
    EXPECT_EQ(panel->disables, 1);
    auto* close = main->Root().Q<Engine::UIElements::Button>("close-button");
    // Invoke bypasses the button's own checks, so the console stays open only if the frame has
    // removed its handler.
    close->clicked().Invoke();
    EXPECT_TRUE(main->IsActive());
    main->SetEnabled(true);
    // The first enable came from AddPanel, the second from the frame being enabled again with the
    // panel still registered.
    EXPECT_EQ(panel->enables, 2);
}

TEST_F(ConsoleTest, DisablingTheHudFrameRemovesItsOpenHandler) {
    hud->SetEnabled(false);
    // Raised directly on the event, so this passes only when the handler is really gone.
    hud->Root().Q<Engine::UIElements::Button>("open-console")->clicked().Invoke();
    EXPECT_FALSE(main->IsActive());
}

TEST_F(ConsoleTest, TheSafeAreaBecomesTheMarginsOfTheSafeAreaElement) {
    // The expected margins correspond to a 1080 by 1920 area: 100 above, and 1920 - 100 - 1720 =
    // 100 below, with nothing left over at the sides.
    Engine::Screen::SetSafeArea(Engine::Rect(0, 100, 1080, 1720));
    runtime.RunFrames(1, 0.1);
    const auto& style = main->Root().Q("safe-area")->style();
    EXPECT_FLOAT_EQ(style.marginLeft, 0.0f);
    EXPECT_FLOAT_EQ(style.marginTop, 100.0f);
    EXPECT_FLOAT_EQ(style.marginRight, 0.0f);
    EXPECT_FLOAT_EQ(style.marginBottom, 100.0f);
    EXPECT_FLOAT_EQ(style.flexGrow, 1.0f);
}

// The element has no panel to measure against, so a geometry event has to leave its margins at
// their starting value of 0.
TEST(SafeAreaManagerTest, OutsideAPanelTheMarginsStay) {
    Engine::EngineRuntime runtime;
    Kelmora::Dravik::Elements::SafeAreaManager element;
    element.geometryChanged().Invoke();
    EXPECT_FLOAT_EQ(element.style().marginTop, 0.0f);
}
