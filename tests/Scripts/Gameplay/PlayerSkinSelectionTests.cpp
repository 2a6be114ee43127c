/*
 * Checks how a selected index is turned into a skin and into that skin's id. The selection stores
 * the index unchecked, and the list held by the settings decides on reading what it means: the
 * skin at that place, the first skin, or an error when the list is empty. The id needs more than a
 * valid index, because it is taken from the skin's template.
 */
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/PlayerSkinSelection.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "tests/Scripts/Gameplay/TempAssets.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

using Game::Gameplay::GameplaySettings;
using Game::Gameplay::PlayerSkinData;
using Game::Gameplay::PlayerSkinSelection;
using Game::Gameplay::UnitType;

namespace {

// Makes one skin for each kind, in the order given, so list positions match the arguments. No
// template is set, so a test that needs skin ids has to add them itself.
std::shared_ptr<GameplaySettings> SettingsWithSkins(std::vector<UnitType> kinds) {
    auto settings = std::make_shared<GameplaySettings>();
    std::vector<PlayerSkinData> skins;
    for (UnitType kind : kinds) {
        PlayerSkinData skin;
        skin.type = kind;
        skins.push_back(skin);
    }
    settings->SetPlayerSkins(std::move(skins));
    return settings;
}

} // namespace

TEST(PlayerSkinSelection, StartsAtTheFirstSkinAndFallsBackToItForAnIndexOutsideTheList) {
    PlayerSkinSelection selection(SettingsWithSkins({UnitType::Cat, UnitType::Corgi, UnitType::Crab}));
    EXPECT_EQ(selection.SelectedSkinIndex(), 0);
    EXPECT_EQ(selection.SelectedSkin().type, UnitType::Cat);

    // Three skins make 0 to 2 valid, so -1 and 3 are the nearest indices outside on either side.
    // Index 3 yields Cat from SelectedSkin while SelectedSkinIndex still returns 3.
    const struct {
        int index;
        UnitType expected;
    } cases[] = {{1, UnitType::Corgi},
                 {2, UnitType::Crab},
                 {-1, UnitType::Cat},
                 {3, UnitType::Cat},
                 {1000, UnitType::Cat}};
    for (const auto& c : cases) {
        selection.SetSelectedSkinIndex(c.index);
        EXPECT_EQ(selection.SelectedSkin().type, c.expected) << "index " << c.index;
        EXPECT_EQ(selection.SelectedSkinIndex(), c.index) << "the index itself is kept as set";
    }
}

TEST(PlayerSkinSelection, WithoutAnySkinPickingFailsWithAnOutOfRangeError) {
    // The fallback to the first skin needs a first skin. Building the selection over an empty list
    // succeeds, and only reading from it throws.
    PlayerSkinSelection selection(SettingsWithSkins({}));
    EXPECT_THROW(selection.SelectedSkin(), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(selection.SkinId(), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(PlayerSkinSelection(nullptr), Engine::ArgumentNullException);
}

TEST(PlayerSkinSelection, SkinIdIsTheNameOfTheSelectedSkinsTemplate) {
    Engine::EngineRuntime runtime;
    Game::Gameplay::RegisterGameplayTypes();
    GameplayTests::TempAssets folder;
    // Both templates call their object "Model", so the ids expected below can only come from the
    // file names, without the ".prefab.json" ending.
    folder.Write("Skins/CatSkin.prefab.json", R"({"objects": [{"id": 1, "name": "Model"}]})");
    folder.Write("Skins/CorgiSkin.prefab.json", R"({"objects": [{"id": 1, "name": "Model"}]})");
    auto database = std::make_shared<Engine::AssetDatabase>(folder.Path());
    auto settings = SettingsWithSkins({UnitType::Cat, UnitType::Corgi, UnitType::Crab});
    // This is a copy, so the edited list has to be handed back through SetPlayerSkins to take
    // effect.
    std::vector<PlayerSkinData> skins = settings->PlayerSkins();
    skins[0].skin = database->Load<Engine::ObjectTemplate>("Skins/CatSkin.prefab.json");
    skins[1].skin = database->Load<Engine::ObjectTemplate>("Skins/CorgiSkin.prefab.json");
    settings->SetPlayerSkins(skins);
    PlayerSkinSelection selection(settings);

    EXPECT_EQ(selection.SkinId(), "CatSkin");
    selection.SetSelectedSkinIndex(1);
    EXPECT_EQ(selection.SkinId(), "CorgiSkin");
    // Index 2 is inside the list, so this is a different error from the out-of-range one: the skin
    // exists but has no template to name it.
    selection.SetSelectedSkinIndex(2);
    EXPECT_THROW(selection.SkinId(), Engine::InvalidOperationException) << "a skin without a template";
}
