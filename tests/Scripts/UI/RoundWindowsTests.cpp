/*
 * Drives the end-of-round, leave and settings windows frame by frame and checks the time scale,
 * the order and trigger of the window events, the loaded scene and the round's result. A test
 * queues a window through the manager, steps frames until it is shown, then clicks objects by name
 * and reads what the inherited fixture recorded. Opening and closing take several frames, so
 * checks right after a click see a window that is still closing, and later ones wait with
 * RunUntil. The time scale belongs to the engine rather than to a window, and several tests set it
 * first so that a later value proves who wrote it.
 */
#include "Scripts/Gameplay/State/GameResult.h"
#include "Scripts/UI/EndRoundWindow.h"
#include "Scripts/UI/FormattedText.h"
#include "Scripts/UI/Settings/LeaveWindow.h"
#include "Scripts/UI/Settings/SettingsMainMenuButton.h"
#include "Scripts/UI/Settings/SettingsMainMenuWindow.h"
#include "Scripts/UI/Settings/SettingsPlayscreenWindow.h"
#include "tests/Scripts/UI/RoundWindows.h"

#include "engine/core/Clipboard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector2.h"
#include "engine/core/Time.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Analytics::WindowTrigger;
using Game::UI::EndRoundWindow;
using Game::UI::Settings::LeaveWindow;
using Game::UI::Settings::SettingsMainMenuWindow;
using Game::UI::Settings::SettingsPlayscreenWindow;
using Event = GameplayTests::RecordingAnalyticEventsSender::WindowEvent;
using RoundUiTests::RoundWindows;

namespace {

const char* const Open = "UI Window Open";
const char* const Close = "UI Window Close";

class RoundWindowsTest : public RoundWindows {
protected:
    // Queues the window, steps frames until it is shown and then lets the opening finish, so a
    // click that follows is not swallowed by the input lock. A gtest ASSERT cannot be used in a
    // function that returns a value, so a window that never appears is recorded as a failure and
    // the lookup result is still returned; callers that go on to use the pointer check it for
    // null.
    template <class T, class D>
    T* OpenWindow(D data) {
        static_cast<void>(manager->OpenSubwindow<T>(std::move(data), 0));
        EXPECT_TRUE(RunUntil([this] { return Shown(Find<T>()); }));
        SettleOpen();
        return Find<T>();
    }
    // An interface object by name, shown or hidden.
    static Engine::GameObject* FindAny(const std::string& name) {
        // Walks FormattedText components, with inactive ones included, so an object that carries
        // no such component is not found even if its name matches. The first match wins.
        for (Game::UI::FormattedText* text : Engine::GameObject::FindObjectsOfType<Game::UI::FormattedText>(true))
            if (text->gameObject().name() == name)
                return &text->gameObject();
        return nullptr;
    }
    // The open animation (0.25 s) and the input lock it holds are over.
    void SettleOpen() { Frames(8); }
    // Exactly 1 is required: a menu loaded twice would count as not loaded.
    bool MenuLoaded() const { return Loaded("Menu") == 1; }
    static float Scale() { return Engine::Time::timeScale(); }
};

TEST_F(RoundWindowsTest, TheEndWindowShowsThePlaceHoldsTheGameAndGoesBackToTheMenuAfterItsClose) {
    // Opened without OpenWindow, because the text and the stopped time must be seen after two
    // frames, before the open animation is over.
    static_cast<void>(manager->OpenSubwindow<EndRoundWindow>(EndRoundWindow::Data(3), 0));
    Frames(2);
    EndRoundWindow* window = Find<EndRoundWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Text()->text(), "Place 3");
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "from the data step";
    // With the time scale already at 0, an animation that ran on scaled time would make no
    // progress and this wait would fail.
    ASSERT_TRUE(RunUntil([&] { return Shown(window); }));
    SettleOpen();
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "the open animation ran in unscaled time";
    EXPECT_EQ(analytics->windowEvents, (std::vector<Event>{{Open, "EndRoundWindow", WindowTrigger::Auto}}));

    Click("CloseButton");
    // The click only starts the close. The scale stays at 0 and the menu stays unloaded until the
    // window turns inactive, so a change that restarts time directly in the click handler fails
    // here.
    EXPECT_TRUE(window->IsBeingClosed());
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "until the close step has run";
    EXPECT_FALSE(MenuLoaded());
    ASSERT_TRUE(RunUntil([&] { return !window->IsWindowActive(); }));
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(analytics->windowEvents.back(), (Event{Close, "EndRoundWindow", WindowTrigger::CloseButton}));
    // Waits again, since the menu may need more frames than the window's close. Both the loaded
    // scene and the reported location must have changed.
    EXPECT_TRUE(RunUntil([&] { return MenuLoaded() && Location() == "Menu"; })) << "the main menu load had started";
}

TEST_F(RoundWindowsTest, LeavingTheMatchLoadsTheMenuClosesAndEndsTheRoundWithExit) {
    // Stands in for a round that is already paused; without it the later check for 1 would hold
    // even if the window never touched the scale.
    Engine::Time::SetTimeScale(0.0f);
    LeaveWindow* window = OpenWindow<LeaveWindow>(LeaveWindow::Data(round));
    ASSERT_NE(window, nullptr);
    // The window is opened from code, yet the event names the open button: the trigger goes with
    // the kind of window. EndRoundWindow, opened through the same call, reports Auto.
    EXPECT_EQ(analytics->windowEvents, (std::vector<Event>{{Open, "LeaveWindow", WindowTrigger::OpenButton}}));

    Click("LeaveMatchButton");
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "set before the close animation";
    EXPECT_TRUE(window->IsBeingClosed());
    // Leaving counts as an automatic close, while the cancel button in the next test reports
    // CloseButton, so analytics can tell the two ways out apart.
    EXPECT_EQ(analytics->windowEvents.back(), (Event{Close, "LeaveWindow", WindowTrigger::Auto}));
    // The close must be reported before the level end, and both must be sent by the time the click
    // returns, while the window is still closing.
    EXPECT_EQ(analytics->order, (std::vector<std::string>{Open, Close, "Level End"}));
    ASSERT_EQ(analytics->levelEnds.size(), 1u);
    EXPECT_EQ(analytics->levelEnds[0].result, Game::Gameplay::GameResult::Exit);
    EXPECT_TRUE(RunUntil([&] { return MenuLoaded() && !window->IsWindowActive(); }));
}

TEST_F(RoundWindowsTest, CancellingOnlyClosesTheLeaveWindow) {
    Engine::Time::SetTimeScale(0.0f);
    LeaveWindow* window = OpenWindow<LeaveWindow>(LeaveWindow::Data(round));
    Click("CancelButton");
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(analytics->windowEvents.back(), (Event{Close, "LeaveWindow", WindowTrigger::CloseButton}));
    ASSERT_TRUE(RunUntil([&] { return !window->IsWindowActive(); }));
    // Extra frames after the close give a wrongly started menu load or level end time to show up
    // before the checks that neither happened.
    Frames(10);
    EXPECT_TRUE(analytics->levelEnds.empty());
    EXPECT_FALSE(MenuLoaded());
    EXPECT_FALSE(round->IsGameOver());
}

TEST(LeaveWindowData, IsAValueRecordOverTheRoundItLeaves) {
    // A null controller is enough here: equality and the printed form are tested without a scene
    // or a running round. The null prints as nothing, which leaves two spaces before the closing
    // brace, and the default-made settings data prints the same.
    auto a = std::shared_ptr<Game::Gameplay::GameStateController>();
    EXPECT_EQ(LeaveWindow::Data(a), LeaveWindow::Data(a));
    EXPECT_EQ(LeaveWindow::Data(a).ToString(), "Data { GameStateController =  }");
    EXPECT_EQ(SettingsPlayscreenWindow::Data().ToString(), "Data { GameStateController =  }");
}

TEST_F(RoundWindowsTest, TheMenusSettingsWindowOpensWithTheSwitchesAndPausesOnlyAfterItsAnimation) {
    gameplaySettings->SetShouldPauseOnSettingsOpen(true);
    static_cast<void>(manager->OpenSubwindow<SettingsMainMenuWindow>(SettingsMainMenuWindow::Data(), 0));
    // Two frames are enough for the window to exist but not for its animation to end, so the scale
    // must still be 1. The wait below then catches the pause that follows the animation.
    Frames(2);
    SettingsMainMenuWindow* window = Find<SettingsMainMenuWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "during the open animation";
    ASSERT_TRUE(RunUntil([&] { return Scale() == 0.0f; }));
    SettleOpen();
    EXPECT_EQ(analytics->windowEvents,
              (std::vector<Event>{{Open, "SettingsMainMenuWindow", WindowTrigger::OpenButton}}));
    // Setting the toggles to their stored values must not pass for a user's change, or opening the
    // window would write settings and send change events.
    EXPECT_EQ(switches->writes, 0) << "opening changes no setting";
    EXPECT_EQ(analytics->settingsChanges, 0);

    // The expected states are mixed on purpose: with music off and the other two on, toggles left
    // at one common default could not pass.
    const struct {
        const char* name;
        bool on;
    } toggles[] = {{"SoundToggle", true}, {"MusicToggle", false}, {"VibrationToggle", true}};
    for (const auto& t : toggles) {
        const Engine::GameObject* object = Engine::GameObject::Find(t.name);
        ASSERT_NE(object, nullptr) << t.name;
        EXPECT_EQ(object->GetComponent<Engine::UI::Toggle>()->isOn(), t.on) << t.name;
    }

    Click("CloseButton");
    // Time runs again as soon as the click is handled, before the window is inactive.
    // EndRoundWindow differs: it holds the scale at 0 until its close step.
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(analytics->windowEvents.back(), (Event{Close, "SettingsMainMenuWindow", WindowTrigger::CloseButton}));
    EXPECT_TRUE(RunUntil([&] { return !window->IsWindowActive(); }));
}

TEST_F(RoundWindowsTest, TheRoundsSettingsWindowClosesOnATapOutsideAndSetsTheScaleEvenWithoutPausing) {
    SettingsPlayscreenWindow* window = OpenWindow<SettingsPlayscreenWindow>(SettingsPlayscreenWindow::Data(round));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->WindowId(), "SettingsPlayscreenWindow");
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "the settings do not ask for a pause";
    // A value that is neither 0 nor 1, so the 1 read after the tap can only come from the window's
    // close.
    Engine::Time::SetTimeScale(0.5f);
    // A tap beside the panel, where only the full-screen tap area lies.
    const double now = Engine::Time::realtimeSinceStartup();
    // Press and release carry the same time, so the single frame below handles both as one tap.
    input->Add(Engine::InputScriptEntry::PointerDown(now, 0, Engine::Vector2(60, 60)));
    input->Add(Engine::InputScriptEntry::PointerUp(now, 0, Engine::Vector2(60, 60)));
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(analytics->windowEvents,
              (std::vector<Event>{{Open, "SettingsPlayscreenWindow", WindowTrigger::OpenButton},
                                  {Close, "SettingsPlayscreenWindow", WindowTrigger::TapOutOfWindow}}));
}

TEST_F(RoundWindowsTest, EverySwitchChangeIsReportedEvenWhenTheValueStays) {
    SettingsPlayscreenWindow* window = OpenWindow<SettingsPlayscreenWindow>(SettingsPlayscreenWindow::Data(round));
    // Sound is already on, so this call changes nothing and still counts. Music goes from off to
    // on and vibration from on to off, which makes three reports for three calls.
    window->ChangeSoundState(true);
    window->ChangeMusicState(true);
    window->ChangeVibrationState(false);
    EXPECT_EQ(analytics->settingsChanges, 3);
    EXPECT_TRUE(switches->sound);
    EXPECT_TRUE(switches->music);
    EXPECT_FALSE(switches->vibration);
    // The toggle still stands at on, in line with the stored value, so one click turns sound off
    // and brings the count from 3 to 4.
    Click("SoundToggle");
    EXPECT_FALSE(switches->sound) << "the toggle's click reaches the window's handler";
    EXPECT_EQ(analytics->settingsChanges, 4);
}

TEST_F(RoundWindowsTest, LeavingFromTheRoundsSettingsQueuesTheLeaveWindowForThisRound) {
    gameplaySettings->SetShouldPauseOnSettingsOpen(true);
    SettingsPlayscreenWindow* settings = OpenWindow<SettingsPlayscreenWindow>(SettingsPlayscreenWindow::Data(round));
    // The pause comes only after the open animation. Clicking earlier would leave the scale at 1
    // and the next check would say nothing about keeping the game stopped.
    ASSERT_TRUE(RunUntil([&] { return Scale() == 0.0f; }));
    Click("LeaveButton");
    EXPECT_FLOAT_EQ(Scale(), 0.0f) << "the leave window restarts the game when it closes";
    // One click gives three events in a fixed order: the settings window reports its own close
    // before the leave window reports its opening.
    EXPECT_EQ(analytics->windowEvents,
              (std::vector<Event>{{Open, "SettingsPlayscreenWindow", WindowTrigger::OpenButton},
                                  {Close, "SettingsPlayscreenWindow", WindowTrigger::Auto},
                                  {Open, "LeaveWindow", WindowTrigger::OpenButton}}))
        << "the modal request is served in the same frame's late update";
    ASSERT_TRUE(RunUntil([&] { return Shown(Find<LeaveWindow>()); }));
    SettleOpen();
    // Both windows can be active for a while, as the settings window finishes its close on its own
    // time.
    EXPECT_TRUE(RunUntil([&] { return !settings->IsWindowActive(); }));
    Click("LeaveMatchButton");
    ASSERT_EQ(analytics->levelEnds.size(), 1u) << "the leave window holds the round it was opened for";
    EXPECT_EQ(analytics->levelEnds[0].result, Game::Gameplay::GameResult::Exit);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(RoundWindowsTest, TheMenusSettingsButtonQueuesTheMenusWindow) {
    Engine::GameObject* object = Engine::GameObject::Create("SettingsButton");
    // The object stays inactive until Construct has handed over the manager, so the component
    // first goes live with its dependency in place.
    object->SetActive(false);
    auto* button = object->AddComponent<Game::UI::Settings::SettingsMainMenuButton>();
    button->Construct(manager);
    object->SetActive(true);
    // Calls the handler directly, without a click. The window is only queued by this, hence the
    // wait that follows.
    button->OpenWindow();
    ASSERT_TRUE(RunUntil([&] { return Shown(Find<SettingsMainMenuWindow>()); }));
    EXPECT_EQ(analytics->windowEvents.front(), (Event{Open, "SettingsMainMenuWindow", WindowTrigger::OpenButton}));
}

TEST_F(RoundWindowsTest, TheMenusVersionWidgetShowsVersionAndCodeAndHidesTheIdWhileThereIsNone) {
    OpenWindow<SettingsMainMenuWindow>(SettingsMainMenuWindow::Data());
    const Engine::GameObject* version = Engine::GameObject::Find("Version");
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->activeSelf());
    EXPECT_EQ(version->GetComponent<Engine::UI::TextLabel>()->text(), "Version 0.1.0(editor)");
    // The id object is expected to be inactive, so it is looked up with FindAny. Asserting that it
    // exists keeps a missing object from passing as a hidden one.
    const Engine::GameObject* id = FindAny("UserId");
    ASSERT_NE(id, nullptr);
    EXPECT_FALSE(id->activeSelf());
}

TEST_F(RoundWindowsTest, AKnownUserIdIsShownAndItsButtonCopiesIt) {
    userIds->SetUserId("user-7");
    OpenWindow<SettingsMainMenuWindow>(SettingsMainMenuWindow::Data());
    // Changed after the window is open: the label and the copy button must both keep to user-7, so
    // the player copies the id that is on screen.
    userIds->SetUserId("user-8");
    const Engine::GameObject* id = Engine::GameObject::Find("UserId");
    ASSERT_NE(id, nullptr);
    EXPECT_TRUE(id->activeSelf());
    EXPECT_EQ(id->GetComponent<Engine::UI::TextLabel>()->text(), "ID: user-7");
    Click("CopyIdButton");
    EXPECT_EQ(Engine::Clipboard::text(), "user-7") << "the id read when the widget started";
}

} // namespace
