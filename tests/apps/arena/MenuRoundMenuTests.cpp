/*
 * Plays the game from its first scene with scripted input and checks one full loop: menu, round,
 * end window, menu. The fixture installs the script before the scene loads, and the test sends no
 * input of its own. It steps the clock until the next expected location or window shows up, then
 * reads the state there, so the checks must stay in the script's order. The skin selection
 * resolved in the set-up is read both before and after the round.
 */
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/MainMenu/MainMenuWindow.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Scene/CurrentLocationProvider.h"
#include "Scripts/UI/EndRoundWindow.h"
#include "tests/support/startup/StartupFixture.h"
#include "packages/common/Runtime/CommonTypes.h"
#include "packages/gamecamera/Runtime/Scripts/GameCameraTypes.h"
#include "tests/support/LogCapture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Contexts.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/TextLabel.h"
#include "engine/web/WebTransfers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The game from its first scene on the manual clock, played by the shipped input script
// (assets/Input/MenuRoundMenu.input.json): the terms window's confirm button, the menu's next button,
// the start button, a whole round without touching the stick, the end-of-round window's close button,
// and back in the menu.
class MenuRoundMenu : public TestSupport::StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        Engine::Input::SetSource(Engine::ScriptedInputSource::LoadFile(std::string(KELMORA_SOURCE_DIR) +
                                                                       "/assets/Input/MenuRoundMenu.input.json"));
        LoadFirstScene();
        // Held for the whole test, so the same selection object is asked again after the round,
        // while the menu window is looked up anew.
        selection = Resolve<std::shared_ptr<Game::Gameplay::PlayerSkinSelection>>();
    }
    bool At(const std::string& id) const { return Location() == id; }

    std::shared_ptr<Game::Gameplay::PlayerSkinSelection> selection;
};

TEST_F(MenuRoundMenu, TheScriptPlaysFromTheMenuThroughARoundAndItsEndWindowBackToTheMenu) {
    // The second argument bounds the wait in steps. The longer waits below divide seconds by 0.05,
    // so 200 steps stand for 10 s.
    ASSERT_TRUE(RunUntil([&] { return At("MainMenu"); }, 200));
    auto* menu = Engine::GameObject::FindObjectOfType<Game::Gameplay::MainMenu::MainMenuWindow>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Skins().size(), 3u) << "three player skins on the stand";

    ASSERT_TRUE(RunUntil([&] { return At("Gameplay"); }, 200));
    EXPECT_EQ(selection->SelectedSkinIndex(), 1) << "the next button chose the second skin";
    auto* player = Engine::GameObject::FindObjectOfType<Game::Gameplay::CrowdLeaderPlayer>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Skin(), nullptr);
    EXPECT_EQ(player->Skin()->name(), "CatBunnySkin(Clone)");

    Game::UI::EndRoundWindow* window = nullptr;
    // Finding the window is not enough, since it can exist without being open; the wait ends only
    // once it is active. 100 / 0.05 gives 2000 steps, 10 s more than the round may last.
    ASSERT_TRUE(RunUntil(
        [&] {
            window = Engine::GameObject::FindObjectOfType<Game::UI::EndRoundWindow>(true);
            return window != nullptr && window->IsWindowActive();
        },
        static_cast<int>(100.0 / 0.05)))
        << "the round ends within its 90 s";
    // The place depends on how the round went, so the label is compared with the window's own
    // placement: placement 3 needs "Place 3".
    EXPECT_EQ(window->Text()->text(), "Place " + std::to_string(window->Placement()));
    // Scaled time stands still while the end window is open. The check for 1 after the return
    // shows that closing the window set it going again.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);

    ASSERT_TRUE(RunUntil([&] { return At("MainMenu"); }, static_cast<int>(110.0 / 0.05)));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName("Gameplay").isLoaded());
    EXPECT_EQ(selection->SelectedSkinIndex(), 0) << "back from a round the menu starts at the first skin";
    menu = Engine::GameObject::FindObjectOfType<Game::Gameplay::MainMenu::MainMenuWindow>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->Skins()[0]->activeSelf());
    EXPECT_EQ(ExceptionsLogged(), 0);
}

} // namespace
