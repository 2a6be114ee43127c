#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/DangerZone/ZoneTimer.h"
#include "Scripts/DangerZone/ZoneUnit.h"
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <memory>

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;
using Game::DangerZone::DangerZoneController;
using Game::DangerZone::ZoneUnit;
using Game::Gameplay::CrowdLeader;
using Game::Gameplay::CrowdUnit;
using GameplayTests::ArenaScenario;
using GameplayTests::TestLeader;

namespace {

const char* const UnitMaterial = "Gameplay/Materials/Unit.asset.json";

// The arena with its danger zone (assets/Scenes/TestArena.scene.json: a 90 s round from radius 130, no
// phases, 3 s grace). Tests close the circle with a phase that is due at once, and run quarter-second
// frames where the grace time is measured, so it ends on an exact frame. Things outside stand on the z
// axis, away from the obstacles on the x axis.
class DangerZoneScenario : public ArenaScenario {
protected:
    static constexpr double Quarter = 0.25;

    void SetUp() override {
        ArenaScenario::SetUp();
        zone = GameObject::FindObjectOfType<DangerZoneController>();
        ASSERT_NE(zone, nullptr) << "the arena has no danger zone";
    }

    // The circle closes to `radius` on the next frame.
    void CloseTo(float radius) {
        zone->SetPhases({{1000.0f, 0.0f, radius}});
        Frames(1);
        ASSERT_FLOAT_EQ(zone->CurrentRadius(), radius);
    }
    void Quarters(int count) { runtime.RunFrames(count, Quarter); }

    static ZoneUnit& ZoneOf(const Engine::Component& component) {
        ZoneUnit* zoneUnit = component.GetComponent<ZoneUnit>();
        EXPECT_NE(zoneUnit, nullptr);
        return *zoneUnit;
    }
    static Color TintOf(const Engine::Component& component) {
        return ZoneOf(component).TintedMaterial()->GetColor("_TintColor");
    }
    // The pulse a unit outside shows at this frame's engine time, from white towards red.
    static Color ExpectedPulse() {
        const float w = Engine::Mathf::Clamp01(
            Engine::Mathf::PingPong(static_cast<float>(Engine::Time::time()) * 0.5f, 1.0f));
        return Color::White() + (Color::Red() - Color::White()) * w;
    }
    // A leader whose skin renders with the unit material, so that a tint would show.
    TestLeader* SpawnTintableLeader(const Vector3& position) {
        TestLeader* leader = SpawnLeader(position);
        leader->GetComponentInChildren<Engine::SkinnedMeshRenderer>()->SetSharedMaterial(
            database->Load<Engine::Material>(UnitMaterial));
        return leader;
    }

    DangerZoneController* zone = nullptr;
};

void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

} // namespace

TEST_F(DangerZoneScenario, ArenaZoneAndTimerRunFromTheSceneValues) {
    EXPECT_FLOAT_EQ(zone->StartRadius(), 130.0f);
    EXPECT_FLOAT_EQ(zone->RoundDuration(), 90.0f);
    EXPECT_FLOAT_EQ(zone->UnitDestructionDelay(), 3.0f);
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_Radius"), 130.0f);

    GameObject* timer = GameObject::Find("ZoneTimer");
    ASSERT_NE(timer, nullptr);
    const auto* label = timer->GetComponent<Engine::UI::TextLabel>();
    EXPECT_EQ(label->text(), "01:29") << "89.98 s left after the first frame";

    zone->SetPhases({{90.0f, 10.0f, 65.0f}});
    Quarters(57); // 14.27 s in
    EXPECT_EQ(label->text(), "01:15");
    EXPECT_FLOAT_EQ(Engine::Shader::GetGlobalFloat("_Radius"), 65.0f);
    for (const char* name : {"LeftSlider", "RightSlider"})
        EXPECT_FLOAT_EQ(GameObject::Find(name)->GetComponent<Engine::UI::Slider>()->value(), 0.5f) << name;

    // Units made during the round get the scene's zone.
    CrowdUnit* unit = SpawnUnit(Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(ZoneOf(*unit).Zone(), zone);
}

TEST_F(DangerZoneScenario, MemberOutsideIsCapturedAwayThreeSecondsAfterItWentOutside) {
    CloseTo(10.0f);
    TestLeader* leader = SpawnLeader(Vector3(0.0f, 0.0f, 8.0f));
    CrowdUnit* member = GiveMembers(*leader, 1, Vector3(0.0f, 0.0f, 12.0f)).front();
    const Ref<CrowdUnit> watched(member);

    Quarters(1); // the first frame outside only marks it
    EXPECT_TRUE(ZoneOf(*member).IsOutsideZone());
    EXPECT_FLOAT_EQ(ZoneOf(*member).TimeOutsideZone(), 0.0f);

    Quarters(11);
    ASSERT_TRUE(watched);
    EXPECT_FLOAT_EQ(ZoneOf(*member).TimeOutsideZone(), 2.75f);
    ExpectColor(TintOf(*member), ExpectedPulse(), "pulsing towards red");
    EXPECT_EQ(member->Leader(), leader);

    Quarters(1);
    EXPECT_FALSE(watched) << "destroyed at 3 s outside";
    EXPECT_EQ(leader->UnitCount(), 0);
    ASSERT_EQ(leader->removed.size(), 1u);
    EXPECT_TRUE(leader->removed.front()) << "the zone takes it as captured";
    EXPECT_EQ(leader->Level(), 1);
}

TEST_F(DangerZoneScenario, UnitComingBackInTimeKeepsLivingAndItsColour) {
    CloseTo(10.0f);
    CrowdUnit* unit = SpawnUnit(Vector3(0.0f, 0.0f, 12.0f));
    CrowdUnit* bystander = SpawnUnit(Vector3(3.0f, 0.0f, 0.0f));
    const Ref<CrowdUnit> watched(unit);

    Quarters(8); // 1.75 s counted
    ExpectColor(TintOf(*unit), ExpectedPulse(), "tinted while outside");
    EXPECT_NE(TintOf(*unit), Color::White());
    ExpectColor(TintOf(*bystander), Color::White(), "only its own material copy changes");
    ExpectColor(database->Load<Engine::Material>(UnitMaterial)->GetColor("_TintColor"), Color::White(),
                "the shared material stays as it is");

    unit->transform().SetPosition(Vector3(0.0f, 0.0f, 5.0f));
    Quarters(1);
    EXPECT_FALSE(ZoneOf(*unit).IsOutsideZone());
    EXPECT_FLOAT_EQ(ZoneOf(*unit).TimeOutsideZone(), 0.0f);
    ExpectColor(TintOf(*unit), Color::White(), "colour back inside");

    // Out again: the count starts over, and again the first frame does not count.
    unit->transform().SetPosition(Vector3(0.0f, 0.0f, 12.0f));
    Quarters(12);
    ASSERT_TRUE(watched);
    EXPECT_FLOAT_EQ(ZoneOf(*unit).TimeOutsideZone(), 2.75f);
    Quarters(1);
    EXPECT_FALSE(watched);
}

TEST_F(DangerZoneScenario, LeaderWithMembersIsNeverTintedNorDestroyed) {
    CloseTo(10.0f);
    TestLeader* leader = SpawnTintableLeader(Vector3(0.0f, 0.0f, 12.0f));
    CrowdUnit* member = GiveMembers(*leader, 1, Vector3(0.0f, 0.0f, 9.0f)).front();
    int defeated = 0;
    Engine::EventSubscription subscription =
        leader->OnDefeated().Subscribe([&](CrowdLeader&) { ++defeated; });
    const Ref<TestLeader> watched(leader);

    for (int frame = 0; frame < 40; ++frame) {
        Quarters(1);
        ASSERT_TRUE(watched) << "frame " << frame;
        ASSERT_FALSE(ZoneOf(*leader).IsOutsideZone()) << "frame " << frame;
        ASSERT_EQ(TintOf(*leader), Color::White()) << "frame " << frame;
    }

    // Losing its last member starts the count.
    leader->RemoveUnit(*member, false);
    Quarters(1);
    EXPECT_TRUE(ZoneOf(*leader).IsOutsideZone());
    Quarters(11);
    ASSERT_TRUE(watched);
    ExpectColor(TintOf(*leader), ExpectedPulse(), "the lone leader pulses");
    EXPECT_EQ(defeated, 0);
    Quarters(1);
    EXPECT_FALSE(watched);
    EXPECT_EQ(defeated, 1);
}

TEST_F(DangerZoneScenario, LeaderWhoseLastMemberTheZoneTookIsDefeatedAfterItsOwnGraceTime) {
    CloseTo(10.0f);
    TestLeader* leader = SpawnTintableLeader(Vector3(0.0f, 0.0f, 12.0f));
    const Ref<CrowdUnit> member(GiveMembers(*leader, 1, Vector3(0.0f, 0.0f, 14.0f)).front());
    int defeated = 0;
    Engine::EventSubscription subscription =
        leader->OnDefeated().Subscribe([&](CrowdLeader&) { ++defeated; });
    const Ref<TestLeader> watched(leader);

    Quarters(13);
    ASSERT_FALSE(member) << "the member goes at 3 s";
    ASSERT_TRUE(watched);
    EXPECT_EQ(TintOf(*leader), Color::White()) << "exempt until the member went";

    // The leader's own count starts at the latest on the frame after: 3 s more.
    Quarters(11);
    EXPECT_TRUE(watched);
    EXPECT_EQ(defeated, 0);
    Quarters(2);
    EXPECT_FALSE(watched);
    EXPECT_EQ(defeated, 1);
}
