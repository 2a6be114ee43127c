/*
 * Checks the path from a crowd change or a button press through the haptic controller to the
 * haptics library, with the player's vibration switch on and off. The fixture puts a recording
 * controller, fed by the game's settings asset, into the arena. What the controller was asked to
 * play and what reached the library are recorded apart, so a test can tell a muted cue from one
 * never requested.
 */
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "Scripts/Gameplay/ComponentPrefabFactory.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "Scripts/Gameplay/Boosters/SpeedBoostButton.h"
#include "Scripts/Haptics/HapticButton.h"
#include "Scripts/Haptics/HapticController.h"
#include "Scripts/Settings/ISettings.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/haptics/HapticsLibrary.h"
#include "engine/haptics/VibrationDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace GameplayTests;
using Engine::HapticPresetType;
using Engine::HapticsLibrary;
using Game::Haptics::FeedbackActionType;

namespace {

// The player's switches; only vibration matters here.
class Switches : public Game::Settings::ISettings {
public:
    bool IsSoundActive() const override { return true; }
    void SetIsSoundActive(bool) override {}
    bool IsMusicActive() const override { return true; }
    void SetIsMusicActive(bool) override {}
    bool IsVibrationActive() const override { return vibration; }
    void SetIsVibrationActive(bool value) override { vibration = value; }
    bool IsHighGraphicsFidelity() const override { return false; }
    void SetIsHighGraphicsFidelity(bool) override {}
    // There is nothing to load, so the task finishes as soon as it runs.
    Engine::Task<void> Initialize(Engine::CancellationToken) override { co_return; }

    bool vibration = true;
};

// The asset database is local to this function; the shared pointer keeps the settings alive after
// it is gone.
std::shared_ptr<Game::Gameplay::GameplaySettings> GameSettings() {
    Engine::AssetDatabase assets(std::string(KELMORA_SOURCE_DIR) + "/assets");
    return assets.Load<Game::Gameplay::GameplaySettings>("Resources/Gameplay/GameplaySettings.asset.json");
}

// The arena with the game's own haptic controller over the game's settings asset.
class Feedback : public ArenaScenario {
protected:
    void SetUp() override {
        // The types are registered before the settings asset is loaded, and the controller is in
        // place before the base set-up runs.
        Game::Gameplay::RegisterGameplayTypes();
        haptics = std::make_shared<RecordingHapticController>(GameSettings(), switches);
        ArenaScenario::SetUp();
        ActivatePlayer(Engine::Vector3(0.0f, 0.0f, 10.0f));
        Frames(1);
        // Drops cues played while the arena was being set up, so that tests can compare the whole
        // list of calls.
        HapticsLibrary::ClearCalls();
    }
    void GainAndLoseAUnit() {
        Game::Gameplay::CrowdUnit* unit = SpawnUnit(Engine::Vector3(20.0f, 0.0f, -20.0f));
        player->AddUnit(*unit);
        player->RemoveUnit(*unit, false);
    }
    // The prefab is created with the arena's container, so the button works with the same services
    // as the scene.
    Game::Gameplay::UI::SpeedBoostButton* BoostButton() {
        return Game::Gameplay::ComponentPrefabFactory<Game::Gameplay::UI::SpeedBoostButton>(container).Create(
            database->Load<Engine::ObjectTemplate>("Gameplay/Boosters/SpeedBoostButton.prefab.json"));
    }
    // The total covers all playbacks started so far, so tests compare the counts before and after
    // a press. Playbacks without a clip are passed over.
    static int ClickStarts() {
        int count = 0;
        for (const Engine::AudioPlayback& playback : Engine::AudioPlaybacks::Started())
            count += playback.clip && playback.clip->name() == "Click" ? 1 : 0;
        return count;
    }

    // Shared with the controller, so a test can flip the switch after set-up.
    std::shared_ptr<Switches> switches = std::make_shared<Switches>();
};

// The list is compared in order: the light impact belongs to the unit gained, the medium one to
// the unit lost.
TEST_F(Feedback, WithVibrationOnCrowdChangesPlayTheirCuesAtFullIntensity) {
    GainAndLoseAUnit();
    EXPECT_EQ(HapticsLibrary::Calls(), (std::vector<HapticsLibrary::Call>{{HapticPresetType::LightImpact, 1.0f, 1.0f},
                                                                        {HapticPresetType::MediumImpact, 1.0f, 1.0f}}));
    EXPECT_EQ(Engine::VibrationDevice::Played().size(), 2u);
}

TEST_F(Feedback, WithVibrationOffNothingReachesTheLibraryAndTheButtonStillClicks) {
    switches->vibration = false;
    GainAndLoseAUnit();
    Game::Gameplay::UI::SpeedBoostButton* button = BoostButton();
    Frames(1);
    const int clicksBefore = ClickStarts();
    ASSERT_TRUE(button->TheButton()->Press());
    Frames(1);

    EXPECT_TRUE(HapticsLibrary::Calls().empty());
    // The press did reach the controller, so it is the switch that kept it from the library. The
    // click is a sound and does not depend on vibration.
    EXPECT_EQ(haptics->played.back(), FeedbackActionType::PressButton);
    EXPECT_EQ(ClickStarts() - clicksBefore, 1);
    
}

TEST_F(Feedback, WithVibrationOnTheButtonVibratesAndClicks) {
    Game::Gameplay::UI::SpeedBoostButton* button = BoostButton();
    Frames(1);
    const int clicksBefore = ClickStarts();
    ASSERT_TRUE(button->TheButton()->Press());
    // A single call in the list also shows that creating the button plays no cue.
    EXPECT_EQ(HapticsLibrary::Calls(), (std::vector<HapticsLibrary::Call>{{HapticPresetType::Selection, 1.0f, 1.0f}}));
    EXPECT_EQ(ClickStarts() - clicksBefore, 1);
}

// Vibration is on here, so the silence comes from default-built settings that hold no cue for the
// action.
TEST(HapticController, AnActionWithoutACuePlaysNothing) {
    Engine::EngineRuntime runtime;
    auto switches = std::make_shared<Switches>();
    Game::Haptics::HapticController controller(std::make_shared<Game::Gameplay::GameplaySettings>(), switches);
    controller.PlayFeedback(FeedbackActionType::PressButton);
    EXPECT_TRUE(HapticsLibrary::Calls().empty());
}

} // namespace
