#include "tests/support/startup/StartupFixture.h"

#include "engine/core/Application.h"
#include "engine/rendering/QualitySettings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using FirstSceneGraphics = TestSupport::StartupFixture;

// On a fresh data folder the camera installer's child container starts, finds no stored graphics mode
// and applies the high one. Its lines go to the game's logger, which keeps them from the console.
TEST_F(FirstSceneGraphics, AFreshRunAppliesTheHighGraphicsMode) {
    LoadFirstScene();
    RunFor(0.2);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "data_GraphicsFidelityModeData.dat"));
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    EXPECT_EQ(Engine::QualitySettings::names().at(Engine::QualitySettings::GetQualityLevel()), "High");
    EXPECT_FALSE(log->Contains(Engine::LogType::Log, "SwitchFidelityMode")) << "formatted lines stay off the console";
    EXPECT_EQ(ExceptionsLogged(), 0);
}

} // namespace
