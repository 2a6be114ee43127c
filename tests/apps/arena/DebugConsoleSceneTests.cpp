/*
 * Checks the debug console scene when it is loaded beside the first scene, and the command-line
 * switch that asks for it. The scene test builds a ConsoleScene, loads the first scene, then looks
 * at the console before and after a scripted click on its button. The fixture's TearDown adds a
 * check that nothing was logged as an error or exception.
 */
#include "apps/arena/ArenaOptions.h"
#include "apps/arena/ConsoleScene.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/uidoc/Label.h"
#include "packages/dravik/Runtime/Scripts/Dravik.h"
#include "packages/dravik/Runtime/Scripts/IConsolePopup.h"
#include "packages/dravik/Runtime/Scripts/PanelsContext.h"
#include "tests/support/startup/StartupFixture.h"

#include <gtest/gtest.h>

namespace {

// Returns null both when no object has that name and when the object lacks the component, so one
// null check covers the two cases.
Kelmora::Dravik::MainFrame* FindMainFrame() {
    Engine::GameObject* object = Engine::GameObject::Find("MainFrame");
    return object == nullptr ? nullptr : object->GetComponent<Kelmora::Dravik::MainFrame>();
}

} // namespace

class DebugConsoleScene : public TestSupport::StartupFixture {
protected:
    void TearDown() override {
        StartupFixture::TearDown();
        // Counted after the base TearDown, so errors logged during its clean-up fail the test as
        // well.
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0);
        EXPECT_EQ(log->Count(Engine::LogType::Exception), 0);
    }
};

// The console scene, loaded beside the first scene, binds the console, its popup and the panel list;
// its button opens the console, whose panels show the application's state.
TEST_F(DebugConsoleScene, LoadsBesideTheFirstSceneAndOpensFromItsButton) {
    // Created before the first scene loads and kept in scope for the whole test body.
    Arena::ConsoleScene console;
    LoadFirstScene();
    // The click is due at 0.25 s. Two frames of 0.1 s stop short of it, so the console is still
    // closed at the first check; the next two frames pass it and the console is open.
    auto script = std::make_shared<Engine::ScriptedInputSource>(
        std::vector<Engine::InputScriptEntry>{Engine::InputScriptEntry::Click(0.25, "open-console")});
    Engine::Input::SetSource(script);
    runtime->RunFrames(2, 0.1);

    ASSERT_TRUE(Engine::SceneManager::GetSceneByName(Arena::ConsoleScene::Name).IsValid());
    auto* context = Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneByName(Arena::ConsoleScene::Name));
    ASSERT_NE(context, nullptr);
    auto& container = context->Container();
    EXPECT_NE(container.Resolve<Kelmora::Dravik::IDravik*>(), nullptr);
    EXPECT_NE(container.Resolve<Kelmora::Dravik::IConsolePopup*>(), nullptr);
    auto panels = container.Resolve<std::shared_ptr<Kelmora::Dravik::PanelsContext>>();
    EXPECT_EQ(panels->Controllers().size(), 7u);
    Kelmora::Dravik::MainFrame* main = FindMainFrame();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->IsActive());
    EXPECT_EQ(main->PanelCount(), 7u);

    runtime->RunFrames(2, 0.1);
    EXPECT_TRUE(main->IsActive());
    auto* version = main->Root().Q<Engine::UIElements::Label>("application-version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "0.1.0");
    EXPECT_EQ(main->Root().Q<Engine::UIElements::Label>("release-build")->text(), "True");
    // The scenes are unloaded while the console object above is still alive; it is destroyed when
    // the body ends, before TearDown runs.
    Engine::SceneManager::UnloadEverything();
}

TEST(DebugConsoleOption, TakesNoValue) {
    const auto options = Arena::ArenaOptions::Parse({"--console", "--data-dir", "/tmp/x"});
    EXPECT_TRUE(options.console);
    EXPECT_FALSE(Arena::ArenaOptions::Parse({"--data-dir", "/tmp/x"}).console);
    // The option is a bare switch, so even a plausible value after an equals sign is refused with
    // an exception.
    EXPECT_THROW(Arena::ArenaOptions::Parse({"--console=1", "--data-dir", "/tmp/x"}), Engine::ArgumentException);
}
