/*
 * Checks the boost button from press to recovery: the player's speed, the use count in the
 * player's stats, the analytics report, and the lock, fill and dimming during the cool-down. SetUp
 * registers the types, opens the asset database and builds a player; MakeButton then instantiates
 * the button template and injects that player, the settings and the recorder. Tests press through
 * the UI button, as a user would, and advance time by running frames, so boost and cool-down are
 * both measured in game time.
 */
#include "Scripts/Gameplay/Boosters/RegisterBoosterTypes.h"
#include "Scripts/Gameplay/Boosters/SpeedBoostButton.h"
#include "Scripts/Gameplay/CrowdLeaderPlayer.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "tests/Scripts/Gameplay/Boosters/BoosterUseRecorder.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"
#include "tests/Scripts/Gameplay/TempAssets.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using BoosterTests::BoosterUseRecorder;
using Engine::GameObject;
using Game::Gameplay::CrowdLeader;
using Game::Gameplay::CrowdLeaderPlayer;
using Game::Gameplay::GameplaySettings;
using Game::Gameplay::UI::SpeedBoostButton;

namespace {

// Quarter-second frames: the 10 s cool-down is forty frames, the 5 s boost twenty.
constexpr double Frame = 0.25;

// The game's boost button template with a bare player leader (no skin, no round state) and a recording
// analytics sender injected by hand.
class SpeedBoostButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetLogHandler(log);
        // Types are registered before any asset is loaded, since templates and settings files
        // refer to them by type name.
        Game::Gameplay::RegisterGameplayTypes();
        Game::Gameplay::Boosters::RegisterBoosterTypes();
        Engine::SceneManager::CreateScene("Round");
        database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
        GameObject* object = GameObject::Create("Player");
        // The player is activated only after both Construct calls, so it has its settings before
        // its first active frame.
        object->SetActive(false);
        player = object->AddComponent<CrowdLeaderPlayer>();
        // The player class declares its own Construct, which hides the base class's under C++ name
        // lookup; the cast reaches the base one that takes the settings.
        static_cast<CrowdLeader*>(player)->Construct(settings, nullptr);
        player->Construct(nullptr, nullptr, nullptr);
        object->SetActive(true);
    }
    void TearDown() override {
        EXPECT_TRUE(log->exceptions.empty()) << log->exceptions.front();
        // Logged errors fail a test as well as logged exceptions, so the template must load and
        // run without either.
        EXPECT_TRUE(log->errors.empty()) << log->errors.front();
        Engine::Debug::ResetLogHandler();
    }

    // Passing null settings gives a button that lacks this one dependency while player and
    // analytics are still set.
    SpeedBoostButton* MakeButton(std::shared_ptr<GameplaySettings> injected) {
        SpeedBoostButton* made = nullptr;
        Engine::Instantiate(
            database->Load<Engine::ObjectTemplate>("Gameplay/Boosters/SpeedBoostButton.prefab.json"), nullptr,
            [&](GameObject& root) {
                made = root.GetComponent<SpeedBoostButton>();
                made->Construct(player, injected, analytics);
            });
        return made;
    }

    static bool Ready(const SpeedBoostButton& button) { return button.TheButton()->IsInteractable(); }
    static float Fill(const SpeedBoostButton& button) { return button.CooldownImage()->fillAmount(); }
    static bool Dimmed(const SpeedBoostButton& button) { return button.DisabledImage()->enabled(); }
    int BoosterUses() const { return player->PlayerStats().boosterUseCount; }

    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
    std::shared_ptr<GameplaySettings> settings = std::make_shared<GameplaySettings>();
    std::shared_ptr<BoosterUseRecorder> analytics = std::make_shared<BoosterUseRecorder>();
    std::shared_ptr<Engine::AssetDatabase> database;
    CrowdLeaderPlayer* player = nullptr;
};

TEST_F(SpeedBoostButtonTest, APressBoostsThePlayerOneAndAHalfTimesForFiveSecondsAndReportsOnce) {
    SpeedBoostButton* button = MakeButton(settings);
    // One frame lets the button show its idle state before it is read or pressed; the other tests
    // do the same.
    runtime.RunFrames(1, Frame);
    ASSERT_TRUE(Ready(*button));
    EXPECT_FLOAT_EQ(Fill(*button), 0.0f);
    EXPECT_FALSE(Dimmed(*button));

    ASSERT_TRUE(button->TheButton()->Press());
    EXPECT_FLOAT_EQ(player->SpeedMultiplier(), 1.5f);
    EXPECT_EQ(BoosterUses(), 1);
    EXPECT_EQ(analytics->boosterUses, 1);
    EXPECT_EQ(analytics->levelStarts + analytics->levelEnds, 0);

    // Nineteen frames are 4.75 s, still inside the boost; the twentieth reaches 5 s and ends it.
    // Checking both sides pins the end to one frame.
    runtime.RunFrames(19, Frame);
    EXPECT_FLOAT_EQ(player->SpeedMultiplier(), 1.5f);
    runtime.RunFrames(1, Frame);
    EXPECT_FLOAT_EQ(player->SpeedMultiplier(), 1.0f) << "the boost ends after 5 s";
    EXPECT_EQ(analytics->boosterUses, 1);
}

TEST_F(SpeedBoostButtonTest, TheCooldownFillRunsDownOverTenSecondsWithTheButtonLocked) {
    SpeedBoostButton* button = MakeButton(settings);
    runtime.RunFrames(1, Frame);
    button->TheButton()->Press();
    EXPECT_FALSE(Ready(*button));
    EXPECT_FLOAT_EQ(Fill(*button), 1.0f);
    EXPECT_TRUE(Dimmed(*button));
    EXPECT_FLOAT_EQ(button->Cooldown(), 10.0f);

    // The fill is the share of cool-down left, 1 - elapsed / 40 frames: 39/40 = 0.975 after one
    // frame, 0.75 after 10, 0.025 after 39 and 0 after 40. The last row, at 60 frames, shows that
    // it stays at 0 and does not go negative.
    const struct {
        int frames;
        float fill;
        bool ready;
    } timeline[] = {{1, 0.975f, false}, {9, 0.75f, false}, {10, 0.5f, false}, {10, 0.25f, false},
                    {9, 0.025f, false}, {1, 0.0f, true},   {20, 0.0f, true}};
    int elapsed = 0;
    for (const auto& step : timeline) {
        runtime.RunFrames(step.frames, Frame);
        elapsed += step.frames;
        EXPECT_NEAR(Fill(*button), step.fill, 1e-5f) << "after " << elapsed << " frames";
        EXPECT_EQ(Ready(*button), step.ready) << "after " << elapsed << " frames";
        EXPECT_EQ(Dimmed(*button), !step.ready) << "after " << elapsed << " frames";
    }
}

TEST_F(SpeedBoostButtonTest, PressingDuringTheCooldownDoesNothingAndAfterItBoostsAgain) {
    SpeedBoostButton* button = MakeButton(settings);
    runtime.RunFrames(1, Frame);
    button->TheButton()->Press();
    // Twelve frames are 3 s, so both the boost and the cool-down are still running when the second
    // press comes.
    runtime.RunFrames(12, Frame);

    EXPECT_FALSE(button->TheButton()->Press());
    EXPECT_EQ(analytics->boosterUses, 1);
    EXPECT_EQ(BoosterUses(), 1);
    // This makes 20 frames since the first press, when its boost ends. Had the refused press
    // restarted the boost, 3 s of it would be left and the multiplier would still be 1.5.
    runtime.RunFrames(8, Frame);
    EXPECT_FLOAT_EQ(player->SpeedMultiplier(), 1.0f) << "a refused press starts no boost";

    // Twenty more frames complete the 40 of the cool-down, so the button accepts a press again.
    runtime.RunFrames(20, Frame);
    ASSERT_TRUE(button->TheButton()->Press());
    EXPECT_EQ(analytics->boosterUses, 2);
    EXPECT_EQ(BoosterUses(), 2);
    EXPECT_FLOAT_EQ(player->SpeedMultiplier(), 1.5f);
}

TEST_F(SpeedBoostButtonTest, TheCooldownAndTheBoostStandStillWhileGameTimeIsStopped) {
    SpeedBoostButton* button = MakeButton(settings);
    runtime.RunFrames(1, Frame);
    button->TheButton()->Press();
    Engine::Time::SetTimeScale(0.0f);
    // A hundred frames are 25 s of unscaled time, longer than boost and cool-down together, so a
    // timer that ignored the time scale would have run out.
    runtime.RunFrames(100, Frame);
    EXPECT_FLOAT_EQ(button->Cooldown(), 10.0f);
    EXPECT_FLOAT_EQ(Fill(*button), 1.0f);
    EXPECT_FLOAT_EQ(player->SpeedMultiplier(), 1.5f);
    Engine::Time::SetTimeScale(1.0f);
    // The full 40 frames are run from here because no cool-down was used up during the stop.
    runtime.RunFrames(40, Frame);
    EXPECT_TRUE(Ready(*button));
}

TEST_F(SpeedBoostButtonTest, WithoutACooldownTheButtonIsReadyAgainAtOnce) {
    GameplayTests::TempAssets folder;
    // The cool-down is set through an asset file, so this also relies on the settings type
    // registered in SetUp.
    folder.Write("Gameplay.asset.json",
                 R"({"type": "Game.Gameplay.GameplaySettings", "fields": {"speedBoostCooldown": 0}})");
    auto quick = std::make_shared<Engine::AssetDatabase>(folder.Path().string())
                     ->Load<GameplaySettings>("Gameplay.asset.json");
    SpeedBoostButton* button = MakeButton(quick);
    runtime.RunFrames(1, Frame);

    ASSERT_TRUE(button->TheButton()->Press());
    EXPECT_TRUE(Ready(*button));
    // With a cool-down of 0, dividing the time left by the total would be 0/0; the resulting NaN
    // would fail this comparison.
    EXPECT_FLOAT_EQ(Fill(*button), 0.0f);
    EXPECT_FALSE(Dimmed(*button));
    runtime.RunFrames(1, Frame);
    EXPECT_TRUE(button->TheButton()->Press());
    EXPECT_EQ(analytics->boosterUses, 2);
}

TEST_F(SpeedBoostButtonTest, AButtonThatWasNotInjectedRefusesToBoost) {
    SpeedBoostButton* button = MakeButton(nullptr);
    runtime.RunFrames(1, Frame);
    // The exception must reach the caller of Press. Were it caught and logged instead, this line
    // would fail, and so would the check in TearDown.
    EXPECT_THROW(button->TheButton()->Press(), Engine::InvalidOperationException);
    // The refusal has to come before any side effect: neither the player's stats nor analytics may
    // count a boost that did not happen.
    EXPECT_EQ(BoosterUses(), 0);
    EXPECT_EQ(analytics->boosterUses, 0);
}

} // namespace
