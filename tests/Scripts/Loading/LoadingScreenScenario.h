#pragma once

#include "Scripts/Loading/LoadingScreenSettings.h"
#include "Scripts/Loading/LoadingUIController.h"
#include "Scripts/Loading/UI/LoadingUI.h"

#include "tests/support/LogCapture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LoadingTests {

// The game's loading screen (assets/UI/Loading/LoadingScreen.prefab.json) built into a scene on the
// manual clock with the game's settings (assets/Settings/LoadingScreenSettings.asset.json: fake progress
// to 0.75, a curve whose last key is at 0.5 s), and a controller over it. Frames are 0.125 s.
class LoadingScreenScenario : public ::testing::Test {
protected:
    static constexpr double Step = 0.125;

    void SetUp() override;
    void TearDown() override;

    void Frames(int count) { runtime.RunFrames(count, Step); }
    bool CanvasEnabled() const { return ui->IsActive(); }
    bool BarShown() const { return ui->LoadingBar()->IsShown(); }
    float Bar() const { return slider->normalizedValue(); }
    // The information lines logged so far that start with `prefix`.
    std::vector<std::string> InfoLines(const std::string& prefix) const;
    std::vector<std::string> Errors() const;

    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    std::shared_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<Game::Loading::LoadingScreenSettings> settings;
    Game::Loading::UI::LoadingUI* ui = nullptr;
    Engine::UI::Slider* slider = nullptr;
    Engine::UI::Image* back = nullptr;
    Engine::UI::TextLabel* hint = nullptr;
    std::shared_ptr<Game::Loading::LoadingUIController> controller;
    std::vector<std::exception_ptr> unobserved;
};

} // namespace LoadingTests
