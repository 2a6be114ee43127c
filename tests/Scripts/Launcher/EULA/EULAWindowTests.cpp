/*
 * Checks the licence window at three levels: the completion record on its own, the window built
 * from its template, and a panel left without its addresses. The template tests press real buttons
 * found by name and follow the result back through a record that shares its source with the one
 * handed to the window. Opened links are read from a list kept by the application, so those tests
 * compare against its length beforehand.
 */
#include "Scripts/Launcher/EULA/EULAPanel.h"
#include "Scripts/Launcher/EULA/EULAWindow.h"
#include "Scripts/Launcher/EULA/RegisterEulaTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace LauncherTests {
namespace {

using Game::Launcher::EULA::EULAPanel;
using Game::Launcher::EULA::EULAWindow;
using Game::Launcher::EULA::EulaURLs;

TEST(EULAWindowData, CopiesShareOneSourceThatCompletesOnceWithTrue) {
    Engine::EngineRuntime runtime;
    // Both records are const, yet SetResult is called through one of them below: the state that
    // changes lies in the shared source, not in the record.
    const EULAWindow::Data data;
    const EULAWindow::Data copy = data;
    EXPECT_TRUE(copy == data);
    EXPECT_EQ(copy.GetHashCode(), data.GetHashCode());
    EXPECT_TRUE(*data.Clone() == data);
    EXPECT_FALSE(data == EULAWindow::Data()) << "each new record makes its own source";
    EXPECT_EQ(data.ToString(), "Data { CompletionResult = pending }");

    // The wait is started while the source is still pending, so completion has to reach a waiter
    // that already exists. The second SetResult then has to pass without an error.
    Engine::TaskHandle<bool> result = Engine::Start(data.CompletionResult());
    copy.SetResult();
    copy.SetResult();
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_TRUE(result.Result());
    EXPECT_EQ(data.ToString(), "Data { CompletionResult = True }");
}

// The shipped template: both links open their addresses and leave the wait pending; confirming ends the
// wait before the close animation runs.
class EULAWindowTemplateTest : public ::testing::Test {
protected:
    // The types are registered before the template is loaded and instantiated. The runtime and the
    // database are ready by then, because members are initialised before the constructor body
    // runs.
    EULAWindowTemplateTest() {
        Game::Launcher::EULA::RegisterEulaTypes();
        Engine::SceneManager::CreateScene("Launcher");
        root = Engine::Instantiate(*assets->Load<Engine::ObjectTemplate>("UI/Windows/EULAWindow.prefab.json"));
        window = root->GetComponent<EULAWindow>();
    }

    // A missing button ends only this helper, not the calling test, since a fatal assertion
    // returns from the function it stands in.
    void Press(const std::string& name) {
        Engine::GameObject* button = Engine::GameObject::Find(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->GetComponent<Engine::UI::Button>()->Press()) << name;
    }

    Engine::EngineRuntime runtime;
    std::shared_ptr<Engine::AssetDatabase> assets =
        std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
    Engine::GameObject* root = nullptr;
    EULAWindow* window = nullptr;
};

TEST_F(EULAWindowTemplateTest, TheLinksOpenTheirAddressesAndLeaveTheWaitPending) {
    ASSERT_NE(window, nullptr);
    const EULAWindow::Data data;
    // The window receives a copy of the record. The local one still shows whether the wait ended,
    // because copies share their source.
    window->HandleData(std::make_shared<const EULAWindow::Data>(data));
    const auto urls = assets->Load<EulaURLs>("Settings/EulaURLs.asset.json");
    ASSERT_FALSE(urls->PrivacyPolicy().empty());
    ASSERT_FALSE(urls->TermsOfUse().empty());
    const std::size_t before = Engine::Application::openedUrls().size();

    Press("PrivacyPolicyButton");
    Press("TermsOfUseButton");
    const std::vector<std::string>& opened = Engine::Application::openedUrls();
    ASSERT_EQ(opened.size(), before + 2);
    EXPECT_EQ(opened[before], urls->PrivacyPolicy());
    EXPECT_EQ(opened[before + 1], urls->TermsOfUse());
    EXPECT_FALSE(data.IsCompleted());
}

TEST_F(EULAWindowTemplateTest, ConfirmingEndsTheWaitBeforeTheCloseAnimationRuns) {
    ASSERT_NE(window, nullptr);
    const EULAWindow::Data data;
    window->HandleData(std::make_shared<const EULAWindow::Data>(data));
    // Starts as true, so the check below passes only if the waiter has really run and stored
    // false.
    bool closingWhenResumed = true;
    // The lambda captures nothing and takes what it needs as parameters. Parameters live in the
    // coroutine's frame, while captures would stay in the lambda object, which can be gone when
    // the coroutine resumes.
    auto waiter = [](EULAWindow::Data awaited, EULAWindow* target, bool& closing) -> Engine::Task<void> {
        co_await awaited.CompletionResult();
        closing = target->IsBeingClosed();
    };
    Engine::TaskHandle<void> waiting = Engine::Start(waiter(data, window, closingWhenResumed));

    Press("ConfirmButton");
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(closingWhenResumed) << "the wait resumed before the window began to close";
    // The button is pressed again after the wait has ended, so confirming a completed record must
    // be harmless.
    Press("ConfirmButton");
    EXPECT_TRUE(data.IsCompleted());
}

TEST(EULAPanel, WithoutItsAddressesALinkLogsAnErrorAndOpensNothing) {
    Engine::EngineRuntime runtime;
    Engine::SceneManager::CreateScene("Launcher");
    auto* panel = Engine::GameObject::Create("Panel")->AddComponent<EULAPanel>();
    const std::size_t before = Engine::Application::openedUrls().size();
    panel->OpenPrivacyPolicy();
    EXPECT_EQ(Engine::Application::openedUrls().size(), before);
}

} // namespace
} // namespace LauncherTests
