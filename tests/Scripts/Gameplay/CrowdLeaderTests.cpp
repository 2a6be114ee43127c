/*
 * Checks how a crowd leader keeps its members: which slot each one holds, where it is sent, and
 * how level, speed, skins, label and defeat follow from membership. The tests call AddUnit and
 * RemoveUnit directly instead of relying on contacts, and then run frames, because slot tables,
 * renumbering, waits and the label are handled as frames pass. Slots are assigned from tables
 * built in the leader's first frame, so most slot tests run one frame before adding anyone.
 * Membership and level change at once, without a frame.
 */
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/UI/LeaderUI.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"
#include "tests/Scripts/Gameplay/TestLeader.h"

#include "engine/assets/Json.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/AnimationCurve.h"
#include "engine/core/Math/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using Engine::GameObject;
using Engine::Vector3;
using Game::Gameplay::CrowdLeader;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::GameplaySettings;
using Game::Gameplay::UnitSkinData;
using Game::Gameplay::UnitType;
using Game::Gameplay::UI::LeaderUI;
using GameplayTests::TestLeader;

namespace {

// Frames of a quarter second: exact in binary, so timers reach zero on the frame they should.
constexpr double Frame = 0.25;

// The numbers 0 to count - 1, which is what the slots look like in joining order when there are no
// gaps.
std::vector<int> Range(int count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

class CrowdLeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Crowd");
        // The log handler is global, so TearDown resets it. Otherwise later tests would keep
        // logging into this recorder.
        Engine::Debug::SetLogHandler(log);
        settings->SetMaxUnitCount(100);
        leader = MakeLeader("Leader");
    }
    void TearDown() override { Engine::Debug::ResetLogHandler(); }

    TestLeader* MakeLeader(const std::string& name) {
        TestLeader* made = GameObject::Create(name)->AddComponent<TestLeader>();
        // The factory is null here, and the label test constructs the leader again with a real
        // one.
        made->Construct(settings, nullptr);
        return made;
    }

    // A unit with a skin child carrying its renderer, as the unit templates have.
    CrowdUnit* MakeUnit(UnitType type = UnitType::Cat, bool big = false) {
        // The running number gives the units of a test distinct names.
        GameObject* object = GameObject::Create("Unit" + std::to_string(++unitCount));
        GameObject* skin = GameObject::Create("Skin");
        skin->transform().SetParent(&object->transform(), false);
        skin->AddComponent<Engine::SkinnedMeshRenderer>();
        CrowdUnit* unit = object->AddComponent<CrowdUnit>();
        unit->Construct(settings);
        unit->SetSkin(skin);
        unit->SetType(type);
        if (big)
            unit->SetBig();
        return unit;
    }

    std::vector<CrowdUnit*> AddUnits(int count) {
        std::vector<CrowdUnit*> made;
        for (int i = 0; i < count; ++i) {
            made.push_back(MakeUnit());
            leader->AddUnit(*made.back());
        }
        return made;
    }

    // The slot of every member, in joining order.
    std::vector<int> Slots() const {
        std::vector<int> slots;
        for (const auto& member : leader->Units())
            slots.push_back(leader->SlotOf(*member));
        return slots;
    }

    void Frames(int count) { runtime.RunFrames(count, Frame); }

    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
    std::shared_ptr<GameplaySettings> settings = std::make_shared<GameplaySettings>();
    TestLeader* leader = nullptr;
    int unitCount = 0;
};

} // namespace

TEST_F(CrowdLeaderTest, UpToFiveMembersStandInTheGridAndTheSixthSwitchesToRingsOnTheNextFrame) {
    // This frame builds both tables. Members added earlier would hold no slot until a renumbering.
    Frames(1);
    EXPECT_EQ(leader->GridSlots().size(), 5u);
    EXPECT_EQ(leader->CircleSlots().size(), 500u);
    std::vector<CrowdUnit*> units;
    for (int size = 1; size <= 5; ++size) {
        units.push_back(MakeUnit());
        leader->AddUnit(*units.back());
        Frames(1);
        EXPECT_TRUE(leader->UsingGrid()) << size << " members";
        EXPECT_EQ(Slots(), Range(size)) << size << " members";
    }

    units.push_back(MakeUnit());
    leader->AddUnit(*units.back());
    EXPECT_EQ(leader->SlotOf(*units.back()), -1) << "the full grid has no slot for the sixth";
    Frames(1);
    EXPECT_FALSE(leader->UsingGrid());
    EXPECT_EQ(Slots(), Range(6)) << "the switch renumbers every member at once";

    // Removing the third of six leaves a gap at slot 2. The change of formation closes it in the
    // next frame, without the wait that a loss within one formation has.
    leader->RemoveUnit(*units[2], true);
    Frames(1);
    EXPECT_TRUE(leader->UsingGrid()) << "back to five members: back to the grid at once";
    EXPECT_EQ(Slots(), Range(5));
}

TEST_F(CrowdLeaderTest, ALossLeavesAGapUntilTheMembersAreRenumberedThreeSecondsAfterTheLastLoss) {
    Frames(1);
    std::vector<CrowdUnit*> units = AddUnits(4);
    leader->RemoveUnit(*units[1], true);
    // Slot 1 is now free, and the later members do not move up.
    EXPECT_EQ(Slots(), (std::vector<int>{0, 2, 3})) << "the others keep their slots for now";
    EXPECT_TRUE(leader->RedistributePending());

    CrowdUnit* joining = MakeUnit();
    leader->AddUnit(*joining);
    EXPECT_EQ(leader->SlotOf(*joining), 1) << "a joining member takes the lowest free slot";

    Frames(11); // 2.75 s
    EXPECT_TRUE(leader->RedistributePending()) << "joining does not end the wait";
    // The list is in joining order, so the newcomer comes last although it holds slot 1.
    EXPECT_EQ(Slots(), (std::vector<int>{0, 2, 3, 1}));
    Frames(1); // 3 s
    EXPECT_FALSE(leader->RedistributePending());
    EXPECT_EQ(Slots(), Range(4)) << "renumbered in joining order";

    // The slots are 0, 1, 2, 3 at this point. This loss leaves 1, 2, 3 and the next one, of the
    // member in slot 1, leaves 2 and 3.
    leader->RemoveUnit(*units[0], true);
    Frames(8); // 2 s after the first loss
    leader->RemoveUnit(*units[2], false);
    Frames(11); // 4.75 s after the first loss, 2.75 s after the second
    EXPECT_EQ(Slots(), (std::vector<int>{2, 3})) << "the second loss restarted the wait";
    Frames(1);
    EXPECT_EQ(Slots(), Range(2));
    // The second argument of RemoveUnit is passed on with the removal, so the losses are recorded
    // as captured or not.
    EXPECT_EQ(leader->removed, (std::vector<bool>{true, true, false}));
}

TEST_F(CrowdLeaderTest, MembersBeyondTheFiveHundredRingSlotsGetNoTarget) {
    Frames(1);
    // The maximum of 100 in the settings does not stop AddUnit from taking 502 members.
    std::vector<CrowdUnit*> units = AddUnits(502);
    Frames(1);
    ASSERT_FALSE(leader->UsingGrid());
    EXPECT_EQ(leader->SlotOf(*units[500]), 500) << "renumbering numbers every member";
    // Index 499 is the last entry of the ring table. Members numbered 500 and 501 keep their
    // numbers but have no position to be sent to.
    EXPECT_TRUE(units[499]->HasTargetPosition());
    EXPECT_FALSE(units[500]->HasTargetPosition());
    EXPECT_FALSE(units[501]->HasTargetPosition());
}

TEST_F(CrowdLeaderTest, GridTargetsTurnWithTheLeaderRingTargetsDoNot) {
    leader->transform().SetPosition(Vector3(10.0f, 0.0f, 5.0f));
    leader->transform().SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Frames(1);
    std::vector<CrowdUnit*> units = AddUnits(1);
    Frames(1);
    // Facing +x: the leader's right is -z, so slot (-0.2, 0, -0.2) lies at +0.2 z and -0.2 x.
    EXPECT_NEAR(units[0]->TargetPosition().x, 9.8f, 1e-4f);
    EXPECT_NEAR(units[0]->TargetPosition().z, 5.2f, 1e-4f);

    // Five more make six members, one too many for the grid, so the same unit now gets a ring
    // position that ignores the leader's rotation.
    AddUnits(5);
    Frames(1);
    ASSERT_FALSE(leader->UsingGrid());
    EXPECT_NEAR(units[0]->TargetPosition().x, 11.0f, 1e-4f) << "ring slot 0 is one spacing along world +x";
    EXPECT_NEAR(units[0]->TargetPosition().z, 5.0f, 1e-4f);
}

TEST_F(CrowdLeaderTest, AddingAMemberTwiceOrRemovingAStrangerChangesNothing) {
    int changes = 0;
    Engine::EventSubscription subscription = leader->OnLevelChanged().Subscribe([&] { ++changes; });
    CrowdUnit* unit = MakeUnit();
    leader->AddUnit(*unit);
    // The repeated add raises no level event and records no second joining, so listeners see one
    // change.
    leader->AddUnit(*unit);
    EXPECT_EQ(leader->UnitCount(), 1);
    EXPECT_EQ(leader->Level(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(leader->added.size(), 1u);

    TestLeader* other = MakeLeader("Other");
    other->AddUnit(*MakeUnit());
    // The unit belongs to the first leader. A removal by a crowd that does not hold it must
    // neither detach it nor start that crowd's renumbering wait.
    other->RemoveUnit(*unit, true);
    EXPECT_EQ(unit->Leader(), leader) << "a stranger's removal leaves the unit where it is";
    EXPECT_EQ(other->UnitCount(), 1);
    EXPECT_FALSE(other->RedistributePending());
    EXPECT_TRUE(other->removed.empty());
}

TEST_F(CrowdLeaderTest, LevelIsOnePlusTheMembersWeights) {
    const struct {
        int bigUnitWeight;
        int expected;
    } cases[] = {{5, 14}, {2, 8}, {1, 6}};
    // Two big and three small members: with weight 5 the level is 1 + 2 * 5 + 3 = 14, with 2 it is
    // 8 and with 1 it is 6. The weight is set before the units are made.
    for (const auto& c : cases) {
        settings->SetBigUnitWeight(c.bigUnitWeight);
        TestLeader* crowd = MakeLeader("Crowd");
        EXPECT_EQ(crowd->Level(), 1);
        std::vector<CrowdUnit*> members = {MakeUnit(UnitType::Cat, true), MakeUnit(UnitType::Cat, true),
                                           MakeUnit(), MakeUnit(), MakeUnit()};
        for (CrowdUnit* member : members)
            crowd->AddUnit(*member);
        EXPECT_EQ(crowd->Level(), c.expected) << "big unit weight " << c.bigUnitWeight;
        crowd->RemoveUnit(*members[0], true);
        // A big member takes its whole weight along when it leaves, as in 14 - 5 = 9.
        EXPECT_EQ(crowd->Level(), c.expected - c.bigUnitWeight);
        EXPECT_EQ(members[0]->Leader(), nullptr);
    }
}

TEST_F(CrowdLeaderTest, SpeedIsTheBaseSpeedSlowedByLevelAndBoosted) {
    // With a linear curve the factor falls from 1 towards 0.5 as the level nears 10. Level 1 gives
    // 1 - 0.5 * 0.1 = 0.95 and level 5 gives 1 - 0.5 * 0.5 = 0.75.
    settings->SetMaxUnitCount(10);
    settings->SetMinSlowdownMultiplier(0.5f);
    settings->SetSlowdownCurve(Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    leader->SetSpeed(4.0f);
    Frames(1);
    EXPECT_NEAR(leader->CurrentSpeed(), 4.0f * 0.95f, 1e-4f) << "Level 1 of 10";
    AddUnits(4);
    EXPECT_NEAR(leader->CurrentSpeed(), 4.0f * 0.75f, 1e-4f) << "Level 5 of 10";
    leader->SetSpeedMultiplier(2.0f, 1.0f);
    // The boost multiplies the slowed speed: 3 * 2 = 6.
    EXPECT_NEAR(leader->CurrentSpeed(), 4.0f * 0.75f * 2.0f, 1e-4f);
}

TEST_F(CrowdLeaderTest, EachBoostEndsWithItsOwnWaitSoAnEarlierBoostEndsALaterOne) {
    leader->SetSpeed(4.0f);
    Frames(1);
    leader->SetSpeedMultiplier(2.0f, 5.0f);
    EXPECT_FLOAT_EQ(leader->CurrentSpeed(), 8.0f);
    Frames(12); // 3 s
    // The later factor replaces the earlier one and does not stack with it: 4 * 3 = 12, not 24.
    // Its own wait would run until 8 s.
    leader->SetSpeedMultiplier(3.0f, 5.0f);
    EXPECT_FLOAT_EQ(leader->CurrentSpeed(), 12.0f);
    Frames(7); // 4.75 s
    EXPECT_FLOAT_EQ(leader->CurrentSpeed(), 12.0f);
    Frames(2); // 5.25 s: the first boost's wait is over
    // The first wait sets the factor back to 1 whatever it is by then, which cuts the second boost
    // short with 2.75 s left.
    EXPECT_FLOAT_EQ(leader->CurrentSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(leader->SpeedMultiplier(), 1.0f);
    // The second wait ends at 8 s and sets a factor that is already 1, so nothing visible happens.
    Frames(12); // past the second wait too
    EXPECT_FLOAT_EQ(leader->CurrentSpeed(), 4.0f);
}

TEST_F(CrowdLeaderTest, ABoostWithoutAUsableWaitIsAppliedAndOnlyItsWaitIsRefused) {
    leader->SetSpeed(4.0f);
    Frames(1);
    const float bad[] = {-1.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()};
    // The factor from one round is still in force when the next begins, and setting it to 2 again
    // gives the same speed.
    for (float duration : bad) {
        log->errors.clear();
        leader->SetSpeedMultiplier(2.0f, duration);
        EXPECT_FLOAT_EQ(leader->CurrentSpeed(), 8.0f) << "the factor applies at once; duration " << duration;
        ASSERT_EQ(log->errors.size(), 1u) << duration;
        EXPECT_NE(log->errors[0].find("'Leader'"), std::string::npos) << log->errors[0];
        // The expected text is built with the engine's own formatter, so that NaN is spelled as in
        // the message.
        EXPECT_NE(log->errors[0].find(Engine::Format("{0}", duration) + " s"), std::string::npos)
            << log->errors[0];
        Frames(8);
        EXPECT_FLOAT_EQ(leader->CurrentSpeed(), 8.0f) << "no wait started, so nothing resets it";
    }
    log->errors.clear();
    leader->SetSpeedMultiplier(3.0f, 1.0f);
    // 1.25 s, just past the one-second wait.
    Frames(5);
    EXPECT_FLOAT_EQ(leader->CurrentSpeed(), 4.0f) << "the next boost's wait resets the factor";
}

TEST(CrowdLeader, TheBoostWaitIsTheDurationInThousandthsComputedInSinglePrecisionAndTruncated) {
    // Truncation works towards zero: 0.0015 s gives 1.5 and becomes 1, and -0.0005 s gives -0.5
    // and becomes 0, which is accepted, while -0.001 s reaches -1 and has no wait. Single
    // precision matters for 0.01, which is stored slightly too small: the float product rounds to
    // 10, where a double product would be cut to 9. Values too large for an int are held at
    // INT_MAX, and NaN gives no wait.
    const struct {
        float duration;
        std::optional<int> milliseconds;
    } cases[] = {
        {0.01f, 10},
        {5.0f, 5000},
        {0.0f, 0},
        {0.0015f, 1},
        {-0.0005f, 0},
        {0.3f, 300},
        {1.1f, 1100},
        {-1.0f, {}},
        {-0.001f, {}},
        {1.0e9f, INT_MAX},
        {std::numeric_limits<float>::infinity(), INT_MAX},
        {std::numeric_limits<float>::quiet_NaN(), {}},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(CrowdLeader::BoostWaitMilliseconds(entry.duration), entry.milliseconds) << entry.duration;
}

TEST_F(CrowdLeaderTest, ABoostWaitEndsQuietlyWhenTheLeaderIsDestroyed) {
    leader->SetSpeed(4.0f);
    Frames(1);
    leader->SetSpeedMultiplier(2.0f, 1.0f);
    // The one-second wait is still pending here. The two seconds of frames that follow carry the
    // test past its end, when it would otherwise act on a leader that is gone.
    Engine::Object::Destroy(&leader->gameObject());
    Frames(8);
    EXPECT_TRUE(log->exceptions.empty());
    EXPECT_TRUE(log->errors.empty());
}

TEST_F(CrowdLeaderTest, MembersAddedBeforeTheTablesExistHoldNoSlotUntilARenumbering) {
    // Both crowds get their members while starting, before there is a table to take slots from.
    // Ten do not fit the grid, so the switch to rings renumbers them in the same frame, while
    // three cause no switch.
    TestLeader* big = MakeLeader("BigBot");
    TestLeader* small = MakeLeader("SmallBot");
    for (int i = 0; i < 10; ++i)
        big->startingUnits.push_back(MakeUnit());
    for (int i = 0; i < 3; ++i)
        small->startingUnits.push_back(MakeUnit());
    Frames(1);
    EXPECT_EQ(big->initializeCalls, 1);
    EXPECT_FALSE(big->UsingGrid()) << "ten members: the first frame switches to rings";
    for (CrowdUnit* unit : big->startingUnits)
        EXPECT_GE(big->SlotOf(*unit), 0);
    for (CrowdUnit* unit : small->startingUnits)
        EXPECT_EQ(small->SlotOf(*unit), -1) << "three members stay in the grid and hold no slot";

    // A loss starts the three-second wait, and the renumbering at its end gives the two remaining
    // members slots at last.
    small->RemoveUnit(*small->startingUnits[0], true);
    Frames(12);
    EXPECT_EQ(small->SlotOf(*small->startingUnits[1]), 0);
    EXPECT_EQ(small->SlotOf(*small->startingUnits[2]), 1);
}

TEST_F(CrowdLeaderTest, MembersTakeTheCrowdsMeshForTheirKind) {
    auto catMesh = std::make_shared<Engine::Mesh>("Cat");
    auto corgiMesh = std::make_shared<Engine::Mesh>("Corgi");
    auto otherCatMesh = std::make_shared<Engine::Mesh>("OtherCat");
    auto ownMesh = std::make_shared<Engine::Mesh>("Own");
    // Cat is listed twice to show which entry is used, and Crab is left out.
    leader->SetUnitSkins({UnitSkinData{UnitType::Cat, catMesh}, UnitSkinData{UnitType::Corgi, corgiMesh},
                          UnitSkinData{UnitType::Cat, otherCatMesh}});
    CrowdUnit* cat = MakeUnit(UnitType::Cat);
    CrowdUnit* corgi = MakeUnit(UnitType::Corgi);
    CrowdUnit* crab = MakeUnit(UnitType::Crab);
    // With a mesh of its own, an untouched crab can be told from one whose mesh was cleared.
    crab->InitSkin(ownMesh);
    for (CrowdUnit* unit : {cat, corgi, crab})
        leader->AddUnit(*unit);
    EXPECT_EQ(cat->SkinRenderer()->sharedMesh(), catMesh) << "the first entry of the kind wins";
    EXPECT_EQ(corgi->SkinRenderer()->sharedMesh(), corgiMesh);
    EXPECT_EQ(crab->SkinRenderer()->sharedMesh(), ownMesh) << "no entry for the kind: the mesh stays";
}

TEST_F(CrowdLeaderTest, DemoteTurnsTheLeaderIntoAUnitOfItsKindAndDefeatsIt) {
    GameObject* skin = GameObject::Create("LeaderSkin");
    skin->transform().SetParent(&leader->transform(), false);
    auto* renderer = skin->AddComponent<Engine::SkinnedMeshRenderer>();
    leader->SetSkin(skin);
    leader->SetType(UnitType::Corgi);
    // Both events write into one list, so it also shows their order: the demotion is announced
    // before the defeat.
    std::vector<std::string> journal;
    Engine::EventSubscription demoted = leader->OnDemoted().Subscribe([&] { journal.push_back("demoted"); });
    Engine::EventSubscription defeated = leader->OnDefeated().Subscribe(
        [&](CrowdLeader& who) { journal.push_back("defeated " + who.gameObject().name()); });
    Frames(1);

    CrowdUnit* unit = leader->Demote();
    ASSERT_NE(unit, nullptr);
    // The unit is a new component on the leader's own object, and it takes over the leader's kind,
    // skin and settings.
    EXPECT_EQ(&unit->gameObject(), &leader->gameObject());
    EXPECT_EQ(unit->Type(), UnitType::Corgi);
    EXPECT_EQ(unit->Skin(), skin);
    EXPECT_EQ(unit->SkinRenderer(), renderer);
    EXPECT_EQ(unit->Settings(), settings);
    EXPECT_EQ(unit->Leader(), nullptr) << "the caller adds it to the winner";
    EXPECT_TRUE(unit->IsNeutral());
    EXPECT_EQ(journal, (std::vector<std::string>{"demoted", "defeated Leader"}));

    journal.clear();
    // A direct Defeat raises its event without a demotion, and an earlier defeat does not keep it
    // from being raised again.
    leader->Defeat();
    EXPECT_EQ(journal, (std::vector<std::string>{"defeated Leader"}));
}

TEST_F(CrowdLeaderTest, TheLabelIsMadeAtStartAndShownOnlyWhileGameTimeRuns) {
    auto factory = std::make_shared<LeaderUI::Factory>();
    std::vector<LeaderUI*> made;
    // The creator ignores the template it is given and keeps what it makes, so the number of
    // labels can be counted.
    factory->SetCreator([&](std::shared_ptr<Engine::ObjectTemplate>) {
        made.push_back(GameObject::Create("Label")->AddComponent<LeaderUI>());
        return made.back();
    });
    auto labelTemplate = std::make_shared<Engine::ObjectTemplate>(
        Engine::Json::parse(R"({"objects": [{"id": 1, "name": "Label"}]})"), "Label.prefab.json");
    // Both calls come before the first frame, because the label is made when the leader starts.
    leader->Construct(settings, factory);
    leader->SetLeaderUIPrefab(labelTemplate);
    Frames(1);
    ASSERT_EQ(made.size(), 1u);
    LeaderUI* label = leader->LeaderLabel();
    ASSERT_EQ(label, made[0]);
    EXPECT_EQ(label->Leader(), leader);
    EXPECT_TRUE(label->gameObject().activeSelf());

    // Frames still run at time scale 0, and the leader's frame is what hides the label.
    Engine::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_FALSE(label->gameObject().activeSelf());
    Engine::Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_TRUE(label->gameObject().activeSelf());

    // Defeat hides the label at once, but on an enabled leader the next frame shows it again
    // because game time is running.
    leader->Defeat();
    EXPECT_FALSE(label->gameObject().activeSelf());
    Frames(1);
    EXPECT_TRUE(label->gameObject().activeSelf()) << "an enabled leader shows its label again";
    // Once disabled, the leader no longer updates the label, so the hiding done by Defeat lasts.
    leader->SetEnabled(false);
    leader->Defeat();
    Frames(1);
    EXPECT_FALSE(label->gameObject().activeSelf()) << "a disabled leader leaves it hidden";
}

TEST_F(CrowdLeaderTest, ALeaderWhoseSidewaysSpacingCannotFillTheRingsIsRejectedAtStart) {
    // The good leader starts here, before the loop, so the exceptions counted below come from the
    // rejected ones.
    Frames(1);
    for (float spacing : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 1e38f}) {
        log->exceptions.clear();
        TestLeader* rejected = MakeLeader("Rejected");
        // The spacing is set before the leader's first frame because it is checked at start. The
        // sideways value is also the ring spacing, so the values refused for the ring table are
        // refused here.
        rejected->SetSpacing(spacing, 1.0f, 0.2f);
        Frames(1);
        ASSERT_EQ(log->exceptions.size(), 1u) << spacing;
        EXPECT_NE(log->exceptions[0].find("spacingSideways"), std::string::npos) << log->exceptions[0];
        EXPECT_NE(log->exceptions[0].find("Rejected"), std::string::npos) << log->exceptions[0];
        // The leader is switched off before its tables and its initialization, so neither has
        // happened.
        EXPECT_FALSE(rejected->enabled()) << spacing;
        EXPECT_TRUE(rejected->CircleSlots().empty()) << spacing;
        EXPECT_EQ(rejected->initializeCalls, 0) << spacing;
        CrowdUnit* unit = MakeUnit();
        // A rejected leader still accepts members, but with no table to draw from they hold no
        // slot.
        rejected->AddUnit(*unit);
        EXPECT_EQ(rejected->SlotOf(*unit), -1);
        Frames(2);
        EXPECT_EQ(log->exceptions.size(), 1u) << "rejected once";
    }
    EXPECT_TRUE(leader->enabled()) << "a leader with a good spacing is not affected";
}
