/*
 * Follows a press of the menu's start button through to the loaded gameplay scene. The window gets
 * the fixture's loader and analytics, so one call to StartGame can be checked for the click it
 * reports, the selection it leaves alone and the scene it brings up.
 */
#include "Scripts/Gameplay/MainMenu/MainMenuWindow.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "tests/Scripts/UI/RoundWindows.h"

#include "engine/assets/Json.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The menu's start button over the scene loader of the window fixture ("Arena" is its gameplay scene).
class StartGame : public RoundUiTests::RoundWindows {};

TEST_F(StartGame, StartsTheGameplayLoadAndReportsTheClickWithTheChosenSkinSelected) {
    std::vector<Game::Gameplay::PlayerSkinData> skins(2);
    for (auto& skin : skins)
        skin.skin = std::make_shared<Engine::ObjectTemplate>(
            Engine::Json::parse(R"({"objects": [{"id": 1, "name": "Skin"}]})"), "Skin.prefab.json");
    gameplaySettings->SetPlayerSkins(std::move(skins));
    auto selection = std::make_shared<Game::Gameplay::PlayerSkinSelection>(gameplaySettings);
    Engine::GameObject* object = Engine::GameObject::Create("MainMenu");
    object->SetActive(false);
    auto* menu = object->AddComponent<Game::Gameplay::MainMenu::MainMenuWindow>();
    // Neither a skin root nor dots are set, as this test looks only at the selection index.
    menu->Construct(selection, gameplaySettings, loader, analytics);
    object->SetActive(true);

    // One step from 0 gives 1, so the selection check can't pass on the default index.
    menu->Next();
    menu->StartGame();
    EXPECT_EQ(analytics->startButtonClicks, 1);
    EXPECT_EQ(selection->SelectedSkinIndex(), 1) << "the event is tagged with the skin chosen";
    // The load may take several frames, so both conditions are awaited together.
    EXPECT_TRUE(RunUntil([&] { return Loaded("Arena") == 1 && Location() == "Arena"; }))
        << "the gameplay scene loads";
}

} // namespace
