/*
 * Covers the error window in two parts: the record it is opened with, and the shipped template
 * with its reload button. Both tests hang on one completion source held by the fixture, so a test
 * can hand it out inside a record and then read the outcome on its own pointer. Opening the window
 * changes the global time scale, which the fixture resets when each test ends.
 */
#include "Scripts/Connection/ConnectionErrorWindow.h"
#include "Scripts/Connection/RegisterConnectionTypes.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace ConnectionTests {
namespace {

using Game::Connection::ConnectionErrorWindow;

class ConnectionErrorWindowTest : public ::testing::Test {
protected:
    // The runtime member is built before this body runs, so the registration and the scene
    // creation already have an engine to work with.
    ConnectionErrorWindowTest() {
        Game::Connection::RegisterConnectionTypes();
        Engine::SceneManager::CreateScene("Connection");
    }
    // Runs after a failed ASSERT too, so a test that stops while the window holds time at 0 does
    // not leave it there. The runtime member is still alive at this point.
    ~ConnectionErrorWindowTest() override { Engine::Time::SetTimeScale(1.0f); }

    Engine::EngineRuntime runtime;
    std::shared_ptr<ConnectionErrorWindow::Data::Source> source = std::make_shared<ConnectionErrorWindow::Data::Source>();
};

TEST_F(ConnectionErrorWindowTest, RecordsAreEqualWhenTheyShareTheSourceAndPrintIt) {
    const ConnectionErrorWindow::Data data(source);
    const ConnectionErrorWindow::Data copy = data;
    EXPECT_TRUE(copy == data);
    EXPECT_EQ(copy.GetHashCode(), data.GetHashCode());
    // Both sources are pending here, so equality has to go by which source is held and not by its
    // state.
    EXPECT_FALSE(data == ConnectionErrorWindow::Data(std::make_shared<ConnectionErrorWindow::Data::Source>()));
    EXPECT_TRUE(*data.Clone() == data);
    EXPECT_EQ(data.ToString(), "Data { completionSource = pending }");
    // SetResult is called on a const record: the record stays the same while the source it points
    // to changes, so the text of the other record changes too.
    copy.SetResult();
    EXPECT_TRUE(source->IsCompleted()) << "a copy completes the shared source";
    EXPECT_EQ(data.ToString(), "Data { completionSource = completed }");
}

// The shipped template: opening stops game time, and its reload button completes the source once and
// sets game time going again.
TEST_F(ConnectionErrorWindowTest, TheTemplatesReloadButtonPutsTimeBackAndCompletesTheSource) {
    auto assets = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
    Engine::GameObject* root =
        Engine::Instantiate(*assets->Load<Engine::ObjectTemplate>("UI/Windows/ConnectionErrorWindow.prefab.json"));
    auto* window = root->GetComponent<ConnectionErrorWindow>();
    ASSERT_NE(window, nullptr);
    // Handing over the data is what opens the window; the zero time scale on the next line is the
    // effect to undo.
    window->HandleData(std::make_shared<const ConnectionErrorWindow::Data>(source));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);

    Engine::GameObject* reload = Engine::GameObject::Find("ReloadButton");
    ASSERT_NE(reload, nullptr);
    reload->GetComponent<Engine::UI::Button>()->Press();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(source->IsCompleted());
    EXPECT_TRUE(root->activeSelf()) << "the window stays open until the reload replaces the scene";
}

} // namespace
} // namespace ConnectionTests
