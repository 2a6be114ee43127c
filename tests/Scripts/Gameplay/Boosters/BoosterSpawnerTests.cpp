/*
 * Tests the spawner's timing, its choice of spots and its clean-up on a bare scene, without the
 * arena or a container. The fixture supplies a factory that counts what it makes, a danger zone
 * and the game's pickup template; each test bakes the ground if it needs a mesh, makes a spawner
 * and steps the runtime in quarter-second frames. A spawner starts in the first frame after it is
 * made, so its first pickup is due 20 frames later, on frame 21. Leaders with one member stand in
 * for the crowd, and tests hand their colliders straight to a pickup.
 */
#include "Scripts/DangerZone/DangerZoneController.h"
#include "Scripts/Gameplay/Boosters/Booster.h"
#include "Scripts/Gameplay/Boosters/BoosterSpawner.h"
#include "Scripts/Gameplay/Boosters/RegisterBoosterTypes.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "tests/Scripts/Gameplay/Boosters/CountingLeader.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshBox.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using BoosterTests::CountingLeader;
using Engine::GameObject;
using Engine::Vector3;
using Game::DangerZone::DangerZoneController;
using Game::Gameplay::CrowdUnit;
using Game::Gameplay::GameplaySettings;
using Game::Gameplay::Boosters::Booster;
using Game::Gameplay::Boosters::BoosterSpawner;

namespace {

// Quarter-second frames: exact in binary, so five seconds are exactly twenty frames.
constexpr double Frame = 0.25;
constexpr int FramesPerInterval = 20;

// Leaves y out, so the small height error that the tests allow on the mesh does not count towards
// the spread.
float HorizontalDistance(const Vector3& point) {
    return std::sqrt(point.x * point.x + point.z * point.z);
}

// A flat navigation mesh 120 across round the origin, a danger zone and a spawner of the game's speed
// pickup template, whose factory instantiates the template and injects the settings as the container
// would.
class BoosterSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Debug::SetLogHandler(log);
        // Both registrations come before the template load below, because the template is built
        // from the registered component types.
        Game::Gameplay::RegisterGameplayTypes();
        Game::Gameplay::Boosters::RegisterBoosterTypes();
        Engine::SceneManager::CreateScene("Boosters");
        database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
        pickupTemplate = database->Load<Engine::ObjectTemplate>("Gameplay/Boosters/SpeedBooster.prefab.json");

        factory = std::make_shared<Booster::Factory>();
        // Stands in for the container's factory. It captures the fixture, so spawners must not use
        // it after the fixture is gone. The Instantiate callback finds the pickup on the new root,
        // injects the settings and passes the pointer out through made.
        factory->SetCreator([this](std::shared_ptr<Engine::ObjectTemplate> prefab) -> Booster* {
            ++created;
            Booster* made = nullptr;
            Engine::Instantiate(prefab, nullptr, [&](GameObject& root) {
                made = root.GetComponent<Booster>();
                made->Construct(settings);
            });
            return made;
        });
        zone = GameObject::Create("DangerZone")->AddComponent<DangerZoneController>();
        // Far longer than a test lasts, so the round does not end midway: the longest one runs 242
        // frames, or 60.5 s.
        zone->SetRoundDuration(1000.0f);
        // Members stay where a test puts them instead of jumping to their slots.
        settings->SetTeleportDistance(1.0e6f);
    }
    void TearDown() override {
        // An expected exception has to be removed from the log by the test itself, as
        // BadSettingsAreReportedClearly does, or it fails here.
        EXPECT_TRUE(log->exceptions.empty()) << log->exceptions.front();
        EXPECT_TRUE(log->errors.empty()) << log->errors.front();
        Engine::Debug::ResetLogHandler();
    }

    static void BakeGround() {
        GameObject* ground = GameObject::Create("Ground");
        // Kept inactive while it is set up, so the surface comes to life with its final build
        // settings and boxes rather than its defaults.
        ground->SetActive(false);
        auto* surface = ground->AddComponent<Engine::NavMeshSurface>();
        Engine::NavMeshBuildSettings coarse;
        coarse.voxelSize = 0.5f;
        surface->SetBuildSettings(coarse);
        surface->SetUseColliders(false);
        // The box is 1 high and centred at y = -0.5, so its top lies at y = 0, the height the
        // tests expect of a spot. It reaches 60 from the origin along x and z.
        surface->SetWalkableBoxes({Engine::NavMeshBox{Vector3(0, -0.5f, 0), Vector3(120, 1, 120)}});
        ground->SetActive(true);
    }

    // A spawner as the editor would leave it, started on the next frame.
    BoosterSpawner* MakeSpawner(int count, const Vector3& position = Vector3(0, 0, 0)) {
        GameObject* object = GameObject::Create("BoosterSpawner");
        // Inactive until factory, zone, template and count are all in place. Because the start
        // waits for the next frame, a test can still change the returned spawner before it runs
        // one, as the radius and interval tests do.
        object->SetActive(false);
        object->transform().SetPosition(position);
        BoosterSpawner* made = object->AddComponent<BoosterSpawner>();
        made->Construct(factory, zone);
        made->SetBoosterPrefab(pickupTemplate);
        made->SetCount(count);
        object->SetActive(true);
        return made;
    }

    // Makes a leader and hands its only member back through the reference parameter. The leader is
    // returned so that a test can count the boosts it received.
    CountingLeader* MakeLeaderWithMember(CrowdUnit*& member) {
        auto* leader = GameObject::Create("Leader")->AddComponent<CountingLeader>();
        leader->Construct(settings, nullptr);
        GameObject* object = GameObject::Create("Member");
        object->SetTag("Unit");
        // At z = 80 the member is beyond the ground, which ends at 60, and at least 30 from
        // pickups kept within the default radius of 50. It touches none by accident.
        object->transform().SetPosition(Vector3(0, 0, 80));
        // This is the collider that tests fetch from the member and pass to OnTriggerEnter.
        object->AddComponent<Engine::CharacterController>();
        member = object->AddComponent<CrowdUnit>();
        member->Construct(settings);
        leader->AddUnit(*member);
        return leader;
    }

    static std::size_t ActiveCount(const BoosterSpawner& spawner) { return spawner.ActiveBoosters().size(); }

    Engine::EngineRuntime runtime;
    std::shared_ptr<GameplayTests::LogRecorder> log = std::make_shared<GameplayTests::LogRecorder>();
    std::shared_ptr<GameplaySettings> settings = std::make_shared<GameplaySettings>();
    std::shared_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<Engine::ObjectTemplate> pickupTemplate;
    std::shared_ptr<Booster::Factory> factory;
    DangerZoneController* zone = nullptr;
    // Counts each pickup the factory makes and does not go down when one is used or destroyed, so
    // it reveals extra spawns that the active list would hide.
    int created = 0;
};

TEST_F(BoosterSpawnerTest, TheArenaFillsOnePickupEveryIntervalUpToTheCount) {
    BakeGround();
    BoosterSpawner* spawner = MakeSpawner(3);
    EXPECT_FLOAT_EQ(spawner->SpawnInterval(), 5.0f);
    EXPECT_FLOAT_EQ(spawner->MaxRadius(), 50.0f);

    const struct {
        int frames;
        std::size_t active;
    } timeline[] = {{FramesPerInterval, 0},     {1, 1}, {FramesPerInterval - 1, 1}, {1, 2},
                    {FramesPerInterval - 1, 2}, {1, 3}, {5 * FramesPerInterval, 3}};
    int elapsed = 0;
    // Each pair checks the frame before a pickup is due and the frame it arrives: none at frame
    // 20, one at 21, still one at 40, two at 41, three at 61. Another 100 frames must add nothing
    // beyond the count of 3.
    for (const auto& step : timeline) {
        runtime.RunFrames(step.frames, Frame);
        elapsed += step.frames;
        EXPECT_EQ(ActiveCount(*spawner), step.active) << "after " << elapsed << " frames";
    }
    for (Booster* booster : spawner->ActiveBoosters())
        EXPECT_EQ(booster->transform().parent(), &spawner->transform()) << "pickups live under the spawner";
}

TEST_F(BoosterSpawnerTest, PickupsLieOnTheMeshWithinTheZoneOrTheMaximumRadiusWhicheverIsSmaller) {
    BakeGround();
    const struct {
        float zoneRadius;
        float maxRadius;
        float bound;
    } cases[] = {{30.0f, 50.0f, 30.0f}, {130.0f, 20.0f, 20.0f}};
    // In the first case the zone of 30 is the tighter limit, in the second the maximum radius of
    // 20.
    for (const auto& c : cases) {
        zone->SetStartRadius(c.zoneRadius);
        // The spawner stands about 141 from the origin, far outside both bounds. Spots centred on
        // the spawner, or its own position used as a fallback, would therefore fail the distance
        // check.
        BoosterSpawner* spawner = MakeSpawner(0, Vector3(100, 0, 100));
        spawner->SetMaxRadius(c.maxRadius);
        // Lets the zone and the spawner start; the zone's radius is asserted next because the
        // bound depends on it.
        runtime.RunFrames(1, Frame);
        ASSERT_FLOAT_EQ(zone->CurrentRadius(), c.zoneRadius);

        float farthest = 0.0f;
        for (int i = 0; i < 300; ++i) {
            const Vector3 point = spawner->GetRandomNavMeshPoint();
            EXPECT_LE(point.Magnitude(), c.bound) << "zone " << c.zoneRadius << ", max " << c.maxRadius;
            EXPECT_NEAR(point.y, 0.0f, 0.05f);
            farthest = std::max(farthest, HorizontalDistance(point));
        }
        // Of 300 spots at least one must lie beyond 24 in the first case and beyond 16 in the
        // second, which rules out spots bunched round the centre.
        EXPECT_GT(farthest, 0.8f * c.bound) << "the spots spread over the whole circle";

        Booster* booster = spawner->Spawn();
        EXPECT_LE(booster->transform().position().Magnitude(), c.bound);
        // Removed at once, so that the next case does not run with two spawners or two zones in
        // the scene.
        GameObject::DestroyImmediate(&spawner->gameObject());
        // The zone takes its start radius at its start: a fresh zone for the next case.
        GameObject::DestroyImmediate(&zone->gameObject());
        zone = GameObject::Create("DangerZone")->AddComponent<DangerZoneController>();
        zone->SetRoundDuration(1000.0f);
    }
}

TEST_F(BoosterSpawnerTest, TwoSpawnersDrawTheirSpotsFromTheEnginesOneStream) {
    BakeGround();
    BoosterSpawner* first = MakeSpawner(0);
    BoosterSpawner* second = MakeSpawner(0);
    // The start frame comes before the seeding, so whatever the spawners may draw while starting
    // cannot shift the sequence compared below.
    runtime.RunFrames(1, Frame);

    Engine::Random::InitState(2024);
    // Elements of a braced list are evaluated from left to right, so the two draws have a fixed
    // order.
    const std::vector<Vector3> firstSpots{first->GetRandomNavMeshPoint(), first->GetRandomNavMeshPoint()};
    // The second spawner carries on where the first stopped in the shared stream. Separate
    // generators with the same seed would give equal lists here.
    const std::vector<Vector3> secondSpots{second->GetRandomNavMeshPoint(), second->GetRandomNavMeshPoint()};
    EXPECT_NE(firstSpots, secondSpots) << "each spawner's spots differ from the other's";

    Engine::Random::InitState(2024);
    // After reseeding, the other spawner draws first and must get the spots the first one got.
    const std::vector<Vector3> again{second->GetRandomNavMeshPoint(), second->GetRandomNavMeshPoint()};
    EXPECT_EQ(again, firstSpots) << "the same seed gives the same spots, whichever spawner asks";
}

TEST_F(BoosterSpawnerTest, WithoutAMeshWithinReachAPickupAppearsAtTheSpawner) {
    // BakeGround is not called, so there is no mesh to find. The position has three different
    // non-zero coordinates, which tells the fallback apart from a default of zero.
    BoosterSpawner* spawner = MakeSpawner(0, Vector3(3, 1, 4));
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(spawner->GetRandomNavMeshPoint(), Vector3(3, 1, 4));
    EXPECT_EQ(spawner->Spawn()->transform().position(), Vector3(3, 1, 4));
}

TEST_F(BoosterSpawnerTest, ATakenPickupGoesAndAnotherAppearsOneIntervalLaterOnlyOnceForTwoContacts) {
    BakeGround();
    BoosterSpawner* spawner = MakeSpawner(2);
    // 41 frames: the start takes one and the two intervals 20 each, so the second pickup has just
    // arrived.
    runtime.RunFrames(2 * FramesPerInterval + 1, Frame);
    ASSERT_EQ(ActiveCount(*spawner), 2u);
    CrowdUnit* member = nullptr;
    CountingLeader* leader = MakeLeaderWithMember(member);
    CrowdUnit* second = nullptr;
    CountingLeader* other = MakeLeaderWithMember(second);

    Booster* taken = spawner->ActiveBoosters().front();
    // A handle that turns false once the object is destroyed, whereas the raw pointer could not be
    // tested after that.
    const Engine::Ref<Booster> takenRef(taken);
    Booster* kept = spawner->ActiveBoosters().back();
    // Two units in one physics step: the pickup still answers the second one.
    taken->OnTriggerEnter(*member->GetComponent<Engine::Collider>());
    taken->OnTriggerEnter(*second->GetComponent<Engine::Collider>());
    EXPECT_EQ(leader->boosts.size(), 1u);
    EXPECT_EQ(other->boosts.size(), 1u);
    EXPECT_EQ(taken->OnUsed().HandlerCount(), 0u) << "the spawner let go of the used pickup";
    ASSERT_EQ(spawner->ActiveBoosters(), std::vector<Booster*>{kept});
    // Read after both contacts and before time moves on, so the comparison at the end counts only
    // replacements.
    const int madeBefore = created;

    runtime.RunFrames(1, Frame);
    EXPECT_EQ(ActiveCount(*spawner), 1u);
    // With the frame before, this makes 19 since the use, one short of the interval; the next
    // frame is the twentieth and brings the replacement.
    runtime.RunFrames(FramesPerInterval - 2, Frame);
    EXPECT_EQ(ActiveCount(*spawner), 1u);
    runtime.RunFrames(1, Frame);
    EXPECT_EQ(ActiveCount(*spawner), 2u) << "the replacement comes one interval after the use";
    // Three more intervals would expose a second replacement, had each of the two contacts ordered
    // one.
    runtime.RunFrames(3 * FramesPerInterval, Frame);
    EXPECT_EQ(ActiveCount(*spawner), 2u);
    EXPECT_EQ(created, madeBefore + 1) << "one replacement for one pickup";
    // By handle, not by address: the replacement may be allocated where the used pickup was.
    EXPECT_FALSE(takenRef) << "the used pickup is gone";
}

TEST_F(BoosterSpawnerTest, TheWaitsStandStillWhileGameTimeIsStopped) {
    BakeGround();
    BoosterSpawner* spawner = MakeSpawner(1);
    runtime.RunFrames(FramesPerInterval / 2, Frame);
    Engine::Time::SetTimeScale(0.0f);
    // Ten intervals' worth of frames pass with a time scale of zero and must not count towards the
    // wait.
    runtime.RunFrames(10 * FramesPerInterval, Frame);
    EXPECT_EQ(ActiveCount(*spawner), 0u);
    Engine::Time::SetTimeScale(1.0f);
    // 10 frames before the stop and 11 after it make 21, the same frame on which the first pickup
    // comes without a stop.
    runtime.RunFrames(FramesPerInterval / 2 + 1, Frame);
    EXPECT_EQ(ActiveCount(*spawner), 1u);
}

TEST_F(BoosterSpawnerTest, ADestroyedSpawnerSpawnsNoMoreAndItsPickupsGoWithIt) {
    BakeGround();
    BoosterSpawner* spawner = MakeSpawner(5);
    runtime.RunFrames(FramesPerInterval + 1, Frame);
    ASSERT_EQ(ActiveCount(*spawner), 1u);
    Engine::Ref<Booster> placed = spawner->ActiveBoosters().front();
    CrowdUnit* member = nullptr;
    MakeLeaderWithMember(member);
    // A use leaves a replacement pending as well as the filling.
    placed->OnTriggerEnter(*member->GetComponent<Engine::Collider>());
    runtime.RunFrames(1, Frame);
    ASSERT_EQ(ActiveCount(*spawner), 0u);
    // Two waits end here on frame 41: the filling's second pickup, 20 frames after the first, and
    // the replacement, 20 frames after the use on frame 21.
    runtime.RunFrames(FramesPerInterval, Frame);
    ASSERT_EQ(ActiveCount(*spawner), 2u);
    // Held by handle so that the test can ask later whether this pickup went with its spawner.
    Engine::Ref<Booster> child = spawner->ActiveBoosters().front();
    const int madeBefore = created;

    GameObject::Destroy(&spawner->gameObject());
    // With a count of 5 and only 2 placed, the filling still had work to do. 200 frames would show
    // any wait that outlived the spawner.
    runtime.RunFrames(10 * FramesPerInterval, Frame);

    EXPECT_FALSE(child);
    EXPECT_EQ(created, madeBefore);
}

TEST_F(BoosterSpawnerTest, BadSettingsAreReportedClearly) {
    BoosterSpawner* negative = MakeSpawner(1);
    // Set after activation but before the first frame, so the spawner meets the bad interval when
    // it starts. The exception then arrives in the log rather than in the test.
    negative->SetSpawnInterval(-1.0f);
    runtime.RunFrames(1, Frame);
    ASSERT_EQ(log->exceptions.size(), 1u);
    EXPECT_NE(log->exceptions[0].find("needs a spawn interval of zero or more seconds"), std::string::npos)
        << log->exceptions[0];
    // Without this, TearDown would report the expected exception as a failure.
    log->exceptions.clear();

    // Spawn is called directly here, so its exception reaches the caller and is not logged.
    BoosterSpawner* empty = MakeSpawner(0);
    empty->SetBoosterPrefab(nullptr);
    EXPECT_THROW(empty->Spawn(), Engine::InvalidOperationException);
    // The reverse case: it has a template, but Construct was never called, so it has no factory.
    BoosterSpawner* uninjected = GameObject::Create("Bare")->AddComponent<BoosterSpawner>();
    uninjected->SetBoosterPrefab(pickupTemplate);
    EXPECT_THROW(uninjected->Spawn(), Engine::InvalidOperationException);
}

} // namespace
