/*
 * Checks the pause at the start of a round: the announcer sets the time scale to zero and shows a
 * full-screen blocker, then undoes both after one second of real time. Clicks travel from the
 * scripted input through the event system to whichever element is on top, so the button's click
 * count shows whether the blocker is in the way. Cancelling the session token ends the wait
 * without undoing anything.
 */
#include "Scripts/UI/GoAnnouncer.h"

#include "tests/Scripts/Gameplay/LogRecorder.h"

#include "packages/ui/Runtime/Common/RaycastInterceptor.h"

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Engine::GameObject;
using Game::UI::GoAnnouncer;

namespace {

// Quarter-second frames on the manual clock, the announcer's 1 s is four of them.
constexpr double Frame = 0.25;

// The round's interface reduced to a boost button under a canvas, the announcer's full-screen blocker
// above it (a later sibling) and an event system fed by a script.
class GoAnnouncerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder is installed first, so that errors logged while the scene is built are
        // caught as well and fail the test in TearDown.
        Engine::Debug::SetLogHandler(log);
        Engine::SceneManager::CreateScene("Round");
        Engine::Input::SetSource(input);
        GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<Engine::UI::GraphicRaycaster>();
        GameObject* button = Element("SpeedBoostButton", canvas, {200, 100});
        button->AddComponent<Engine::UI::Image>();
        clicks = button->AddComponent<Engine::UI::Button>()->onClick().Subscribe([this] { ++pressed; });
        blocker = Element("GoBlocker", canvas, {1080, 1920});
        blocker->AddComponent<Kelmora::UI::Common::RaycastInterceptor>();
        // The blocker starts hidden, so finding it active later proves that the announcer switched
        // it on.
        blocker->SetActive(false);
    }
    void TearDown() override {
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(log->exceptions.empty()) << log->exceptions.front();
        EXPECT_TRUE(log->errors.empty()) << log->errors.front();
        Engine::Debug::ResetLogHandler();
    }

    static GameObject* Element(const std::string& name, GameObject* parent, Engine::Vector2 size) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetParent(&parent->transform());
        // Every element is centred on the same point, so the 1080 x 1920 blocker fully covers the
        // 200 x 100 button.
        object->transform().SetPosition({540, 960, 0});
        object->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta(size);
        return object;
    }

    GoAnnouncer* MakeAnnouncer() {
        GameObject* object = GameObject::Create("GoAnnouncer");
        // The announcer starts its pause when it becomes active, so the session token and the
        // blocker must be in place before that.
        object->SetActive(false);
        auto* announcer = object->AddComponent<GoAnnouncer>();
        announcer->Construct(session.Token());
        announcer->SetRaycastInterceptor(blocker);
        object->SetActive(true);
        return announcer;
    }

    // A scripted click on the boost button, played in the next frame.
    void ClickBoost() {
        // The click is stamped with the current real time because game time stands still during
        // the pause.
        input->Add(Engine::InputScriptEntry::Click(Engine::Time::realtimeSinceStartup(), "SpeedBoostButton"));
        runtime.RunFrames(1, Frame);
    }

    // Members are destroyed in reverse order, so the runtime, declared first, outlives the click
    // subscription and the session token source.
    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    Engine::CancellationTokenSource session;
    GameObject* blocker = nullptr;
    Engine::EventSubscription clicks;
    int pressed = 0;
};

TEST_F(GoAnnouncerTest, StopsTheGameAndBlocksTheInterfaceForOneSecondOfRealTime) {
    const GoAnnouncer* announcer = MakeAnnouncer();
    EXPECT_FLOAT_EQ(announcer->Delay(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f) << "at creation";
    EXPECT_TRUE(blocker->activeSelf());

    // This runs one frame itself. With the two that follow, 0.75 s have passed, just short of the
    // limit; the single frame after them makes 1 s.
    ClickBoost();
    EXPECT_EQ(pressed, 0) << "the blocker takes the click";
    runtime.RunFrames(2, Frame);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f) << "0.75 s of real time";
    EXPECT_TRUE(blocker->activeSelf());

    runtime.RunFrames(1, Frame);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f) << "1 s of real time, though game time stood still";
    EXPECT_FALSE(blocker->activeSelf());
    // The fourth frame still ran with a time scale of zero, so game time has not moved yet.
    EXPECT_DOUBLE_EQ(Engine::Time::time(), 0.0);

    ClickBoost();
    EXPECT_EQ(pressed, 1) << "the button takes clicks again";
}

TEST_F(GoAnnouncerTest, TheEndOfTheSessionCancelsTheWaitAndLeavesTheGameStopped) {
    MakeAnnouncer();
    runtime.RunFrames(1, Frame);
    session.Cancel();
    // Eight frames are 2 s, twice the delay, so a wait that had survived the cancellation would
    // have ended by now.
    runtime.RunFrames(8, Frame);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(blocker->activeSelf());
}

} // namespace
