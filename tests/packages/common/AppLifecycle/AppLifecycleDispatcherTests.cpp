/*
 * Checks that AppLifecycleDispatcher folds focus changes, pause changes and its own Pause and
 * Unpause into one paused flag and raises OnPause only when that flag changes. The fixture's
 * handler records the value it receives and the flag it reads back at that moment. A table replays
 * call sequences on a single dispatcher, and both records must equal the expected list.
 */
#include "packages/common/Runtime/AppLifecycleDispatcher.h"

#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Kelmora::Common::AppLifecycleDispatcher;

class AppLifecycleDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Test");
        dispatcher = Engine::GameObject::Create("Lifecycle")->AddComponent<AppLifecycleDispatcher>();
        subscription = dispatcher->OnPause.Subscribe([this](bool isPaused) {
            raised.push_back(isPaused);
            // Read inside the callback, so a dispatcher that raised first and stored afterwards
            // would leave the old value here.
            stateSeenByHandler.push_back(dispatcher->IsPaused());
        });
    }

    Engine::EngineRuntime runtime;
    AppLifecycleDispatcher* dispatcher = nullptr;
    Engine::EventSubscription subscription;
    std::vector<bool> raised;
    std::vector<bool> stateSeenByHandler;
};

// The first four arrive through the engine's Application events, the last two are direct calls on
// the dispatcher.
enum class Call { FocusLost, FocusGained, Paused, Resumed, Pause, Unpause };

TEST_F(AppLifecycleDispatcherTest, RaisesOnlyChangesOfTheFoldedState) {
    struct Case {
        const char* what;
        std::vector<Call> calls;
        // For focus loss, pause, resume, focus gain: the loss raises true, the pause changes
        // nothing, the resume raises false and the focus gain changes nothing, which gives {true,
        // false}.
        std::vector<bool> expected;
    };
    const std::vector<Case> cases{
        {"focus loss then pause, resume then focus",
         {Call::FocusLost, Call::Paused, Call::Resumed, Call::FocusGained},
         {true, false}},
        {"pause then focus loss, focus then resume",
         {Call::Paused, Call::FocusLost, Call::FocusGained, Call::Resumed},
         {true, false}},
        {"a resume unpauses while focus is still lost", {Call::FocusLost, Call::Resumed}, {true, false}},
        {"Pause twice", {Call::Pause, Call::Pause}, {true}},
        {"Unpause while running", {Call::Unpause, Call::FocusGained, Call::Resumed}, {}},
        {"editor commands", {Call::Pause, Call::Unpause, Call::Pause}, {true, false, true}},
    };
    for (const Case& testCase : cases) {
        // The dispatcher is shared by the cases, and one such as "Pause twice" leaves it paused.
        // This reset may raise an event itself, so the records are cleared after it.
        dispatcher->Unpause();
        raised.clear();
        stateSeenByHandler.clear();
        for (Call call : testCase.calls) {
            switch (call) {
            case Call::FocusLost:
                Engine::Application::RaiseApplicationFocus(false);
                break;
            case Call::FocusGained:
                Engine::Application::RaiseApplicationFocus(true);
                break;
            case Call::Paused:
                Engine::Application::RaiseApplicationPause(true);
                break;
            case Call::Resumed:
                Engine::Application::RaiseApplicationPause(false);
                break;
            case Call::Pause:
                dispatcher->Pause();
                break;
            case Call::Unpause:
                dispatcher->Unpause();
                break;
            }
        }
        EXPECT_EQ(raised, testCase.expected) << testCase.what;
        EXPECT_EQ(stateSeenByHandler, testCase.expected)
            << testCase.what << ": state is stored before raising";
    }
}

TEST_F(AppLifecycleDispatcherTest, StartsUnpausedAndRaisesWithoutSubscribers) {
    EXPECT_FALSE(dispatcher->IsPaused());
    // With the handler gone, the flag must still change.
    subscription.Dispose();
    EXPECT_NO_THROW(dispatcher->Pause());
    EXPECT_TRUE(dispatcher->IsPaused());
}

} // namespace
