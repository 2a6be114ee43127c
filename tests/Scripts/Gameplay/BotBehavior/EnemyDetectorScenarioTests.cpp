#include "Scripts/Gameplay/BotBehavior/EnemyDetector.h"
#include "Scripts/Gameplay/CrowdLeaderBot.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "tests/Scripts/Gameplay/BotBehavior/BotScenario.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math/Vector3.h"
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using BotBehaviorTests::BotScenario;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;
using Game::Gameplay::CrowdLeader;
using Game::Gameplay::CrowdLeaderBot;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::BotBehavior::EnemyDetector;

namespace {

// Bots stand at the origin with their members in a row at z = -4. Crowds are kept more than a trigger
// contact (1) apart from each other, and members within the teleport distance (15) of their leaders.
class EnemyDetectorScenario : public BotScenario {
protected:
    static EnemyDetector& DetectorOf(CrowdLeaderBot& bot) { return *bot.GetComponent<EnemyDetector>(); }

    static bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject& object) {
        return std::find(list.begin(), list.end(), &object) != list.end();
    }
    // The crowd an object of the detector's list stands for.
    static const CrowdLeader* CrowdOf(const GameObject* object) {
        if (object == nullptr)
            return nullptr;
        if (const CrowdUnit* unit = object->GetComponent<CrowdUnit>(); unit != nullptr && unit->Leader())
            return unit->Leader();
        return object->GetComponent<CrowdLeader>();
    }
};

TEST_F(EnemyDetectorScenario, BotOfLevelSixPicksLevelThreeCrowdAsWeakerAndLevelNineCrowdAsStronger) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(0, 0, 0), 6, Vector3(-4, 0, -4));
    GameplayTests::TestLeader* weak = SpawnCrowd(Vector3(8, 0, 0), 3, Vector3(4, 0, 2));
    GameplayTests::TestLeader* strong =
        SpawnCrowd(Vector3(-8, 0, 4), 9, Vector3(-10, 0, 8), Vector3(1.5f, 0, 0));
    Frames(1);
    ASSERT_EQ(bot->Level(), 6);
    ASSERT_EQ(weak->Level(), 3);
    ASSERT_EQ(strong->Level(), 9);

    EnemyDetector& detector = DetectorOf(*bot);
    const std::vector<Ref<GameObject>>& found = detector.GetDetectedEnemies();

    // The nearest object of the Level 3 crowd is its first member, at (4, 0, 2).
    EXPECT_EQ(detector.GetWeakerEnemy(), &weak->Units().front()->gameObject());
    EXPECT_EQ(CrowdOf(detector.GetStrongerEnemy()), strong);
    // The bot's own crowd is seen but never chosen.
    EXPECT_TRUE(Contains(found, bot->gameObject()));
    EXPECT_TRUE(Contains(found, bot->Units().front()->gameObject()));
}

TEST_F(EnemyDetectorScenario, DetectionKeepsCrowdMembersAndEnabledLeadersOnly) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(0, 0, 0), 2, Vector3(0, 0, -4));
    GameplayTests::TestLeader* crowd = SpawnCrowd(Vector3(6, 0, 0), 2, Vector3(6, 0, 3));
    GameplayTests::TestLeader* disabled = SpawnCrowd(Vector3(-6, 0, 0), 1, Vector3());
    CrowdUnit* free = SpawnUnit(Vector3(0, 0, 6));
    GameplayTests::TestLeader* far = SpawnCrowd(Vector3(0, 0, -20), 1, Vector3());
    Frames(1);
    disabled->SetEnabled(false);

    const std::vector<Ref<GameObject>> found = DetectorOf(*bot).GetDetectedEnemies();

    EXPECT_TRUE(Contains(found, crowd->gameObject()));
    EXPECT_TRUE(Contains(found, crowd->Units().front()->gameObject()));
    EXPECT_FALSE(Contains(found, disabled->gameObject()));
    EXPECT_FALSE(Contains(found, free->gameObject()));
    EXPECT_FALSE(Contains(found, far->gameObject())) << "beyond the detection radius of 12";
    // Child objects (the triggers) stand for nothing: every entry is a unit's or a leader's own object.
    for (const Ref<GameObject>& entry : found)
        EXPECT_TRUE(entry->GetComponent<CrowdUnit>() != nullptr ||
                    entry->GetComponent<CrowdLeader>() != nullptr)
            << entry->name();
}

TEST_F(EnemyDetectorScenario, DetectionRefillsTheSameListAndSeesOnlyItsLayers) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(0, 0, 0));
    GameplayTests::TestLeader* crowd = SpawnCrowd(Vector3(6, 0, 0), 1, Vector3());
    Frames(1);
    EnemyDetector& detector = DetectorOf(*bot);

    const std::vector<Ref<GameObject>>* first = &detector.GetDetectedEnemies();
    ASSERT_TRUE(Contains(*first, crowd->gameObject()));
    crowd->transform().SetPosition(Vector3(0, 0, 25));
    Frames(1);
    const std::vector<Ref<GameObject>>* second = &detector.GetDetectedEnemies();
    EXPECT_EQ(first, second);
    EXPECT_FALSE(Contains(*second, crowd->gameObject()));

    crowd->transform().SetPosition(Vector3(6, 0, 0));
    detector.SetLayerMask(Engine::LayerMask(1 << 9));
    EXPECT_TRUE(detector.GetDetectedEnemies().empty()) << "nothing of the crowds is on the obstacle layer";
}

TEST_F(EnemyDetectorScenario, WeakerCrowdOutsideTheZoneIsNeverChosenButStrongerOneStillIs) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(5, 0, 0), 4, Vector3(3, 0, -3));
    GameplayTests::TestLeader* weakInside = SpawnCrowd(Vector3(0, 0, 8), 2, Vector3(2, 0, 8));
    GameplayTests::TestLeader* weakOutside = SpawnCrowd(Vector3(10.5f, 0, 0), 1, Vector3());
    GameplayTests::TestLeader* strongOutside = SpawnCrowd(Vector3(0, 0, -10.5f), 6, Vector3(-4, 0, -13));
    CloseZoneTo(10.0f);

    EnemyDetector& detector = DetectorOf(*bot);
    detector.GetDetectedEnemies();
    EXPECT_EQ(CrowdOf(detector.GetWeakerEnemy()), weakInside) << "the nearer weak crowd stands outside";
    EXPECT_EQ(CrowdOf(detector.GetStrongerEnemy()), strongOutside);

    weakInside->transform().SetPosition(Vector3(0, 0, 30));
    weakInside->Units().front()->transform().SetPosition(Vector3(2, 0, 30));
    Frames(1);
    detector.GetDetectedEnemies();
    EXPECT_EQ(detector.GetWeakerEnemy(), nullptr) << weakOutside->name() << " is outside the zone";
}

TEST_F(EnemyDetectorScenario, EqualLevelsAreNeitherWeakerNorStronger) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(0, 0, 0), 3, Vector3(-2, 0, -4));
    SpawnCrowd(Vector3(6, 0, 0), 3, Vector3(6, 0, 3));
    Frames(1);

    EnemyDetector& detector = DetectorOf(*bot);
    EXPECT_FALSE(detector.GetDetectedEnemies().empty());
    EXPECT_EQ(detector.GetWeakerEnemy(), nullptr);
    EXPECT_EQ(detector.GetStrongerEnemy(), nullptr);
}

TEST_F(EnemyDetectorScenario, StrongerEnemyPassesOverLaterMembersOfTheBestCrowdButNotOtherStrongerCrowds) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(0, 0, 0));
    // Made in this order, so the detection lists them in this order: the first crowd's leader (far), its
    // nearer member, then the second crowd's member between the two.
    GameplayTests::TestLeader* first = SpawnCrowd(Vector3(0, 0, 10), 2, Vector3(0, 0, 3));
    GameplayTests::TestLeader* second = SpawnCrowd(Vector3(-10, 0, 0), 2, Vector3(-6, 0, 0));
    Frames(1);

    EnemyDetector& detector = DetectorOf(*bot);
    detector.GetDetectedEnemies();
    // The first crowd's leader is best first; its own member at distance 3 is passed over; the second
    // crowd's member at distance 6 is nearer than the leader at 10 and replaces it.
    EXPECT_EQ(detector.GetStrongerEnemy(), &second->Units().front()->gameObject());

    // Without the second crowd the first crowd's leader stays best although its member is nearer.
    second->transform().SetPosition(Vector3(0, 0, -28));
    second->Units().front()->transform().SetPosition(Vector3(2, 0, -28));
    Frames(1);
    detector.GetDetectedEnemies();
    EXPECT_EQ(detector.GetStrongerEnemy(), &first->gameObject());
}

TEST_F(EnemyDetectorScenario, ChoicesUseTheLastDetection) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(0, 0, 0), 3, Vector3(-2, 0, -4));
    GameplayTests::TestLeader* weak = SpawnCrowd(Vector3(6, 0, 0), 1, Vector3());
    Frames(1);
    EnemyDetector& detector = DetectorOf(*bot);
    EXPECT_EQ(detector.GetWeakerEnemy(), nullptr) << "nothing detected yet";

    detector.GetDetectedEnemies();
    weak->transform().SetPosition(Vector3(0, 0, 40));
    EXPECT_EQ(detector.GetWeakerEnemy(), &weak->gameObject()) << "still in the list of the last detection";
}

TEST_F(EnemyDetectorScenario, DetectorWithoutItsBotChoosesNothing) {
    CrowdLeaderBot* bot = SpawnBot(Vector3(0, 0, 0), 3, Vector3(-2, 0, -4));
    SpawnCrowd(Vector3(6, 0, 0), 1, Vector3());
    SpawnCrowd(Vector3(-6, 0, 0), 6, Vector3(-6, 0, 3));
    Frames(1);
    EnemyDetector& detector = DetectorOf(*bot);
    detector.SetLeaderBot(nullptr);

    EXPECT_FALSE(detector.GetDetectedEnemies().empty());
    EXPECT_EQ(detector.GetWeakerEnemy(), nullptr);
    EXPECT_EQ(detector.GetStrongerEnemy(), nullptr);
}

} // namespace
