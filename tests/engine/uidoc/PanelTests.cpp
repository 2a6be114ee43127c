/*
 * Tests what a panel does for its elements over time: scheduled callbacks, geometry events,
 * coordinate conversion, clicks and documents that come and go. The runtime's frame stepping
 * drives the timed tests, with delays in milliseconds and frame lengths in seconds. Elements take
 * part only while they are attached to a panel, and a document attaches its root while it is
 * enabled.
 */
#include "engine/camera/Screen.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/uidoc/Button.h"
#include "engine/uidoc/Panel.h"
#include "engine/uidoc/RuntimePanelUtils.h"
#include "engine/uidoc/UIDocument.h"

#include <gtest/gtest.h>

using namespace Engine::UIElements;

namespace {

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        element = std::make_shared<VisualElement>();
        element->SetName("element");
    }

    // Outlives the panels that tests create as locals, since those end with the test body, before
    // the fixture's members are destroyed.
    Engine::EngineRuntime runtime;
    std::shared_ptr<VisualElement> element;
};

} // namespace

TEST_F(PanelTest, AScheduledItemRunsOnceAfterItsDelayInRealTimeAlsoAtTimeScaleZero) {
    Panel panel;
    panel.visualTree().Add(element);
    int runs = 0;
    auto item = element->schedule().Execute([&] { ++runs; });
    item->ExecuteLater(500);
    Engine::Time::SetTimeScale(0.0f);
    // Four frames of 0.1 s make 400 ms, short of the 500 ms delay; the fifth frame reaches it. The
    // time scale of 0 would stop scaled time, so the item must be counting unscaled time.
    runtime.RunFrames(4, 0.1);
    EXPECT_EQ(runs, 0);
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(item->isActive());
    runtime.RunFrames(10, 0.1);
    EXPECT_EQ(runs, 1);
}

TEST_F(PanelTest, ALaterCallReschedulesAndARunItemCanBeScheduledAgain) {
    Panel panel;
    panel.visualTree().Add(element);
    int runs = 0;
    auto item = element->schedule().Execute([&] { ++runs; });
    item->ExecuteLater(300);
    runtime.RunFrames(2, 0.1);
    // The second call replaces the first due time instead of adding a run. At 200 ms it moves the
    // run to 500 ms, so nothing happens at 400 ms, although the first call was due at 300 ms.
    item->ExecuteLater(300);
    runtime.RunFrames(2, 0.1);
    EXPECT_EQ(runs, 0);
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(runs, 1);
    // The item has already run and is inactive, but the same handle can start it again.
    item->ExecuteLater(100);
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(runs, 2);
}

TEST_F(PanelTest, ScheduledItemsWaitWhileTheirElementIsInNoPanel) {
    int runs = 0;
    // Scheduled before any panel exists. The item is held back through three frames, not dropped,
    // and runs in the first frame after the element joins a panel.
    element->schedule().Execute([&] { ++runs; });
    runtime.RunFrames(3, 0.1);
    EXPECT_EQ(runs, 0);
    Panel panel;
    panel.visualTree().Add(element);
    runtime.RunFrames(1, 0.1);
    EXPECT_EQ(runs, 1);
}

TEST_F(PanelTest, GeometryChangesAfterJoiningAPanelAndAfterAScreenResize) {
    int changes = 0;
    auto subscription = element->geometryChanged().Subscribe([&] { ++changes; });
    Panel panel;
    runtime.RunFrames(1, 0.1);
    panel.visualTree().Add(element);
    // Joining does not raise the event inside Add; it comes with a later frame. Two frames then
    // give one event, so an unchanged layout stays silent.
    EXPECT_EQ(changes, 0);
    runtime.RunFrames(2, 0.1);
    EXPECT_EQ(changes, 1);
    Engine::Screen::SetResolution(1920, 1080);
    runtime.RunFrames(2, 0.1);
    EXPECT_EQ(changes, 2);
}

TEST_F(PanelTest, ScreenToPanelNeedsAPanel) {
    Panel panel;
    EXPECT_EQ(RuntimePanelUtils::ScreenToPanel(&panel, Engine::Vector2(12, 34)), Engine::Vector2(12, 34));
    // A null panel throws instead of returning a point, and the exception is the cast type, which
    // callers that catch it must expect.
    EXPECT_THROW(RuntimePanelUtils::ScreenToPanel(nullptr, Engine::Vector2(0, 0)), Engine::InvalidCastException);
}

TEST_F(PanelTest, AScriptedClickPressesTheNamedButtonThatTakesClicks) {
    Engine::SceneManager::CreateScene("Ui");
    auto* document = Engine::GameObject::Create("Hud")->AddComponent<UIDocument>();
    auto hidden = std::make_shared<Button>();
    hidden->SetName("open-console");
    hidden->style().display = DisplayStyle::None;
    auto shown = std::make_shared<Button>();
    shown->SetName("open-console");
    // The hidden button comes first in the tree, so taking the first match by name would press the
    // wrong one.
    document->rootVisualElement()->Add(hidden);
    document->rootVisualElement()->Add(shown);
    int hiddenClicks = 0;
    int shownClicks = 0;
    auto a = hidden->clicked().Subscribe([&] { ++hiddenClicks; });
    auto b = shown->clicked().Subscribe([&] { ++shownClicks; });
    // The click is due at 0.15 s, between the first and second frame, so three frames of 0.1 s are
    // enough to pass it.
    auto script = std::make_shared<Engine::ScriptedInputSource>(
        std::vector<Engine::InputScriptEntry>{Engine::InputScriptEntry::Click(0.15, "open-console")});
    Engine::Input::SetSource(script);
    runtime.RunFrames(3, 0.1);
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_EQ(shownClicks, 1);
}

TEST_F(PanelTest, ADocumentShowsItsRootOnlyWhileEnabled) {
    Engine::SceneManager::CreateScene("Ui");
    auto* document = Engine::GameObject::Create("Doc")->AddComponent<UIDocument>();
    auto button = std::make_shared<Button>();
    document->rootVisualElement()->Add(button);
    // The document has a panel as soon as it is added, without a frame being run.
    ASSERT_NE(document->panel(), nullptr);
    EXPECT_TRUE(button->Click());
    document->SetEnabled(false);
    // Disabling detaches the whole root, so a button deep inside loses its panel too and refuses
    // clicks until the document is enabled again.
    EXPECT_EQ(button->panel(), nullptr);
    EXPECT_FALSE(button->Click());
    document->SetEnabled(true);
    EXPECT_EQ(button->panel(), document->panel());
}

TEST_F(PanelTest, AFailingClickHandlerIsLoggedAndTheClickCounts) {
    Panel panel;
    auto button = std::make_shared<Button>();
    panel.visualTree().Add(button);
    // The exception must not leave Click. The result stays true because it says that the button
    // took the click, not that the handlers succeeded.
    auto failing = button->clicked().Subscribe([] { throw Engine::InvalidOperationException("handler failed"); });
    EXPECT_TRUE(button->Click());
    button->SetEnabled(false);
    EXPECT_FALSE(button->Click());
}
