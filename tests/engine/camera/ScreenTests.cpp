/*
 * Checks the static screen size and safe area, and the project settings that carry a screen size.
 * Screen state is global, so the tests that change it do so inside a block that owns an
 * EngineRuntime, then read it again after the block, where the defaults must be back. The settings
 * tests call RegisterAssetTypes first, then load through an AssetDatabase over a temporary folder
 * or the project's own assets.
 */
#include "engine/camera/Screen.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Engine;

TEST(Screen, IsAPortraitPhoneUntilSetAndReturnsToItWhenTheRuntimeEnds) {
    {
        EngineRuntime runtime;
        EXPECT_EQ(Screen::width(), 1080);
        EXPECT_EQ(Screen::height(), 1920);
        Screen::SetResolution(720, 1280);
        EXPECT_EQ(Screen::width(), 720);
        EXPECT_EQ(Screen::height(), 1280);
        EXPECT_THROW(Screen::SetResolution(0, 1280), ArgumentOutOfRangeException);
        EXPECT_THROW(Screen::SetResolution(720, -1), ArgumentOutOfRangeException);
        // Still 720 after the call with width 0 threw, so a refused size is not stored.
        EXPECT_EQ(Screen::width(), 720);
    }
    // The closing brace above destroyed the runtime, which must have dropped the 720 x 1280 set
    // inside it.
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
}

TEST(Screen, ProjectSettingsCarryTheScreenSizeAndRejectAnEmptyScreen) {
    RegisterAssetTypes();
    TestSupport::TempFolder folder;
    folder.Write("ProjectSettings.json",
                 R"({"type": "Engine.ProjectSettings", "fields": {"firstScene": "Demo", "screenWidth": 750}})");
    auto settings = ProjectSettings::Load(*std::make_shared<AssetDatabase>(folder.Path()));
    EXPECT_EQ(settings->screenWidth, 750);
    // The JSON gives no screenHeight, so 1920 is the field's default, while 750 above came from
    // the file.
    EXPECT_EQ(settings->screenHeight, 1920);

    for (const std::string field : {"screenWidth", "screenHeight"}) {
        SCOPED_TRACE(field);
        // Each pass overwrites the file with just one size field, set to 0. The other keeps its
        // default, so the error path can only point to the field under test.
        folder.Write("ProjectSettings.json", R"({"type": "Engine.ProjectSettings", "fields": {"firstScene": "Demo", ")" +
                                                 field + R"(": 0}})");
        try {
            ProjectSettings::Load(*std::make_shared<AssetDatabase>(folder.Path()));
            ADD_FAILURE() << "no exception";
        } catch (const JsonException& error) {
            EXPECT_EQ(error.Path(), "/fields/" + field);
        }
    }
}

TEST(Screen, TheProjectsOwnSettingsGiveTheDefaultScreenAndTheHighFidelityLayer) {
    RegisterAssetTypes();
    auto settings =
        ProjectSettings::Load(*std::make_shared<AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets"));
    EXPECT_EQ(settings->screenWidth, Screen::DefaultWidth);
    EXPECT_EQ(settings->screenHeight, Screen::DefaultHeight);
    bool found = false;
    for (const LayerDefinition& layer : settings->layers)
        found = found || layer.name == "HighFidelity";
    EXPECT_TRUE(found);
}

TEST(Screen, TheSafeAreaIsTheWholeScreenUntilSetAndMustLieInsideIt) {
    {
        EngineRuntime runtime;
        EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
        Screen::SetSafeArea(Rect(0, 100, 1080, 1720));
        EXPECT_EQ(Screen::safeArea(), Rect(0, 100, 1080, 1720));
        // One area has no width, one starts left of the screen, and one ends at 1900 + 100 = 2000,
        // past the height of 1920.
        for (const Rect& bad : {Rect(0, 0, 0, 100), Rect(-1, 0, 100, 100), Rect(0, 1900, 1080, 100)})
            EXPECT_THROW(Screen::SetSafeArea(bad), ArgumentOutOfRangeException);
        EXPECT_EQ(Screen::safeArea(), Rect(0, 100, 1080, 1720)) << "a refused area changes nothing";
        // The old area is 1080 wide and could not fit a screen 720 wide, so changing the
        // resolution resets it.
        Screen::SetResolution(720, 1280);
        EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 720, 1280)) << "a new screen is safe as a whole";
        // Leaves a non-default area behind, so the check after the block proves that ending the
        // runtime resets it.
        Screen::SetSafeArea(Rect(0, 0, 720, 1200));
    }
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
}
