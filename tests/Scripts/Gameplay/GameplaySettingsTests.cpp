/*
 * Checks the gameplay settings at three levels: the values computed from fields set in code, the
 * reading of a small asset file written to a temporary folder, and the contents of the shipped
 * asset. The first two fix the rules for the slowdown curve, feedback lookup and defaults. The
 * last checks only properties a round depends on, not exact numbers, so the shipped values can be
 * tuned freely within them.
 */
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "tests/Scripts/Gameplay/TempAssets.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>

using Engine::AnimationCurve;
using Game::Gameplay::GameplaySettings;
using Game::Gameplay::HapticsFeedback;
using Game::Gameplay::UnitType;
using Game::Haptics::FeedbackActionType;
using Kelmora::Haptics::HapticCue;
using Kelmora::Haptics::HapticPreset;

namespace {

// One row of the slowdown table. The curve is read at level / maxUnitCount, and the name is
// printed when the row fails.
struct SlowdownCase {
    const char* name;
    AnimationCurve curve;
    int maxUnitCount;
    int level;
    float expected;
};

} // namespace

TEST(GameplaySettings, SpeedMultiplierBlendsFromOneTowardTheFloorByTheClampedCurve) {
    // The result is 1 + (floor - 1) * weight, with the curve's value clamped to 0..1 as the weight
    // and a floor of 0.4. Half way, 5 / 10 reads 0.5 from the linear curve, giving 1 - 0.6 * 0.5 =
    // 0.7. At 30 of 10 the curve holds its last value of 1, giving 0.4. An empty curve counts as
    // weight 0, and a maximum of 0 must give the floor rather than fail.
    const SlowdownCase cases[] = {
        {"no curve", AnimationCurve(), 10, 5, 1.0f},
        {"weight 0", AnimationCurve::Constant(0.0f, 1.0f, 0.0f), 10, 5, 1.0f},
        {"weight 1", AnimationCurve::Constant(0.0f, 1.0f, 1.0f), 10, 5, 0.4f},
        {"half way", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 10, 5, 0.7f},
        {"below 0 is clamped", AnimationCurve::Constant(0.0f, 1.0f, -2.0f), 10, 5, 1.0f},
        {"above 1 is clamped", AnimationCurve::Constant(0.0f, 1.0f, 3.0f), 10, 5, 0.4f},
        {"past the last key", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 10, 30, 0.4f},
        {"maxUnitCount 0 reads past the last key", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), 0, 3,
         0.4f},
    };
    for (const SlowdownCase& c : cases) {
        GameplaySettings settings;
        // The default floor is 0, so it is set here to tell a blend toward the floor from a plain
        // product with the weight.
        settings.SetMinSlowdownMultiplier(0.4f);
        settings.SetMaxUnitCount(c.maxUnitCount);
        settings.SetSlowdownCurve(c.curve);
        EXPECT_NEAR(settings.GetSpeedMultiplier(c.level), c.expected, 1e-5f) << c.name;
    }
}

TEST(GameplaySettings, FeedbackIsTheCueOfTheFirstEntryOfItsType) {
    // The three cues have equal contents, so only their identity shows which entry was found.
    auto first = std::make_shared<HapticCue>();
    auto second = std::make_shared<HapticCue>();
    auto press = std::make_shared<HapticCue>();
    GameplaySettings settings;
    settings.SetFeedbacks({HapticsFeedback{FeedbackActionType::UnitAdded, first},
                           HapticsFeedback{FeedbackActionType::UnitAdded, second},
                           HapticsFeedback{FeedbackActionType::PressButton, press}});

    EXPECT_EQ(settings.GetFeedback(FeedbackActionType::UnitAdded), first);
    EXPECT_EQ(settings.GetFeedback(FeedbackActionType::PressButton), press);
    // A type without an entry gives null instead of an error, so callers have to check the result.
    EXPECT_EQ(settings.GetFeedback(FeedbackActionType::UnitRemoved), nullptr);
}

TEST(GameplaySettings, AnAssetFileReadsItsFieldsAndKeepsTheDefaultsItLeavesOut) {
    Engine::EngineRuntime runtime;
    // Has to run before the load, which looks up the type names written in the asset files.
    Game::Gameplay::RegisterGameplayTypes();
    GameplayTests::TempAssets folder;
    // The settings file below refers to these three assets by their paths relative to the folder,
    // which becomes the database's root.
    folder.Write("Meshes/Corgi.asset.json", R"({"type": "Engine.Mesh"})");
    folder.Write("Skins/CorgiSkin.prefab.json", R"({"objects": [{"id": 1, "name": "CorgiSkin"}]})");
    folder.Write("Haptics/Added.asset.json",
                 R"({"type": "Kelmora.Haptics.HapticCue", "fields": {"preset": "HeavyImpact"}})");
    folder.Write("Settings/Gameplay.asset.json", R"({
        "type": "Game.Gameplay.GameplaySettings",
        "fields": {
            "gameplayScene": {"guid": "Arena"},
            "maxUnitCount": 40,
            "playerSkinData": [{"type": "Corgi", "skin": "Skins/CorgiSkin.prefab.json",
                                "unitSkins": [{"unitType": "Crab", "mesh": "Meshes/Corgi.asset.json"}]}],
            "feedbacks": [{"type": "UnitAdded", "feedback": "Haptics/Added.asset.json"}],
            "defaultOutlineMask": 1024
        }})");
    auto database = std::make_shared<Engine::AssetDatabase>(folder.Path());
    std::shared_ptr<GameplaySettings> settings =
        database->Load<GameplaySettings>("Settings/Gameplay.asset.json");
    ASSERT_NE(settings, nullptr);

    EXPECT_EQ(settings->GameplayScene().RuntimeKey(), "Arena");
    // The file leaves this scene out, and a reference that was never filled in reports an invalid
    // key.
    EXPECT_FALSE(settings->MainMenuScene().RuntimeKeyIsValid());
    EXPECT_EQ(settings->MaxUnitCount(), 40);
    EXPECT_EQ(settings->DefaultOutlineMask().Value(), 1024);
    // Sizes are asserted before indexing, so a list that failed to load ends the test instead of
    // reading past its end.
    ASSERT_EQ(settings->PlayerSkins().size(), 1u);
    EXPECT_EQ(settings->PlayerSkins()[0].type, UnitType::Corgi);
    ASSERT_NE(settings->PlayerSkins()[0].skin, nullptr);
    EXPECT_EQ(settings->PlayerSkins()[0].skin->name(), "CorgiSkin");
    ASSERT_EQ(settings->PlayerSkins()[0].unitSkins.size(), 1u);
    EXPECT_EQ(settings->PlayerSkins()[0].unitSkins[0].unitType, UnitType::Crab);
    // Loading the path again must give the very object the skin refers to, since pointers are
    // compared.
    EXPECT_EQ(settings->PlayerSkins()[0].unitSkins[0].mesh,
              database->Load<Engine::Mesh>("Meshes/Corgi.asset.json"));
    std::shared_ptr<HapticCue> cue = settings->GetFeedback(FeedbackActionType::UnitAdded);
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->Preset(), HapticPreset::HeavyImpact);
    // The cue file sets only its preset, so defaults are kept in referenced assets as well.
    EXPECT_FLOAT_EQ(cue->FeedbackTimeScale(), 1.0f) << "a cue's default time scale";

    // From here on the fields are absent from the file and show the class defaults. The unit
    // movement tests work out their distances from the teleport and speed-up values, so changing
    // those defaults changes their expected results too.
    EXPECT_FLOAT_EQ(settings->SpeedBoostMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(settings->SpeedBoostDuration(), 5.0f);
    EXPECT_FLOAT_EQ(settings->SpeedBoostCooldown(), 10.0f);
    EXPECT_FLOAT_EQ(settings->BigUnitScaleFactor(), 2.0f);
    EXPECT_EQ(settings->BigUnitWeight(), 5);
    EXPECT_FLOAT_EQ(settings->TeleportDistance(), 15.0f);
    EXPECT_FLOAT_EQ(settings->SpeedUpDistance(), 0.1f);
    EXPECT_FLOAT_EQ(settings->SpeedUpMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(settings->MinSlowdownMultiplier(), 0.0f);
    EXPECT_EQ(settings->DangerOutlineMask().Value(), 0);
    EXPECT_FALSE(settings->ShouldPauseOnSettingsOpen());
}

TEST(GameplaySettings, TheShippedSettingsGiveTheRoundWhatItNeeds) {
    Engine::EngineRuntime runtime;
    Game::Gameplay::RegisterGameplayTypes();
    // Built from the source directory given at compile time, so the test does not depend on the
    // directory it is run from.
    auto database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
    std::shared_ptr<GameplaySettings> settings =
        database->Load<GameplaySettings>("Resources/Gameplay/GameplaySettings.asset.json");
    ASSERT_NE(settings, nullptr);

    EXPECT_GT(settings->MaxUnitCount(), 0);
    // An empty curve would load without error but leave the multiplier at 1 for a crowd of any
    // size.
    EXPECT_GT(settings->SlowdownCurve().Length(), 0);
    EXPECT_GT(settings->MinSlowdownMultiplier(), 0.0f) << "a full crowd still moves";
    // Exactly one bit may be set: 1024 passes, while 0 and 3 fail. The cast is needed because
    // std::popcount takes only unsigned types.
    EXPECT_EQ(std::popcount(static_cast<std::uint32_t>(settings->DefaultOutlineMask().Value())), 1);
    EXPECT_EQ(std::popcount(static_cast<std::uint32_t>(settings->DangerOutlineMask().Value())), 1);
    // As both masks have a single bit, being unequal also means that they share none.
    EXPECT_NE(settings->DefaultOutlineMask(), settings->DangerOutlineMask());
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(settings->PlayerSkins().empty());
    for (const auto& skin : settings->PlayerSkins()) {
        EXPECT_NE(skin.skin, nullptr);
        for (const auto& unitSkin : skin.unitSkins)
            EXPECT_NE(unitSkin.mesh, nullptr);
    }
    for (FeedbackActionType action :
         {FeedbackActionType::PressButton, FeedbackActionType::UnitAdded, FeedbackActionType::UnitRemoved})
        EXPECT_NE(settings->GetFeedback(action), nullptr) << static_cast<int>(action);
}
