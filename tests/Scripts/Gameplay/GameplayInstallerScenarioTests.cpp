/*
 * Loads the arena through its real installer and checks what the container hands out and what
 * spawned units look like. Units and leaders come from injected factories, so shared settings,
 * labels and meshes show that the bindings work. Two further tests run without the arena and cover
 * failures: a scene whose installer lacks a canvas, and a null template.
 */
#include "Scripts/Gameplay/ComponentPrefabFactory.h"
#include "Scripts/Gameplay/CrowdLeader.h"
#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/GameplayInstaller.h"
#include "Scripts/Gameplay/RegisterGameplayTypes.h"
#include "Scripts/Gameplay/UI/LeaderUI.h"
#include "tests/Scripts/Gameplay/ArenaScenario.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Joystick.h"
#include "engine/rendering/Mesh.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

using Engine::Vector3;
using Game::Gameplay::CrowdUnit;
using GameplayTests::ArenaScenario;
using GameplayTests::TestLeader;

namespace {

// Adds nothing to the scenario; it only gives these tests a suite name of their own.
class GameplayScene : public ArenaScenario {};

} // namespace

TEST_F(GameplayScene, TheInstallerBindsTheRoundsFactoriesCanvasAndJoystick) {
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "TestArena");
    EXPECT_NE(container->Resolve<Engine::UI::Canvas*>(), nullptr);
    EXPECT_NE(container->Resolve<Engine::Joystick*>(), nullptr);
    EXPECT_NE(container->Resolve<std::shared_ptr<Game::Gameplay::UI::LeaderUI::Factory>>(), nullptr);

    TestLeader* leader = SpawnLeader(Vector3(0.0f, 0.0f, -10.0f));
    CrowdUnit* unit = SpawnUnit(Vector3(5.0f, 0.0f, -10.0f), "Dolphin");
    // Compares pointers: unit and leader must hold the one settings object, not an equal copy.
    EXPECT_EQ(unit->Settings(), settings);
    EXPECT_EQ(leader->Settings(), settings);
    // The leader makes its label while this frame runs, so the checks on it have to come after.
    Frames(1);
    ASSERT_NE(leader->LeaderLabel(), nullptr) << "the leader made its label through the injected factory";
    EXPECT_EQ(leader->LeaderLabel()->Leader(), leader);
    EXPECT_EQ(unit->Type(), Game::Gameplay::UnitType::Dolphin);
    EXPECT_TRUE(unit->IsNeutral());
    EXPECT_EQ(unit->Leader(), nullptr);
    // A pointer comparison too, so it relies on the database returning the same mesh object for
    // repeated loads of one path.
    EXPECT_EQ(unit->SkinRenderer()->sharedMesh(),
              database->Load<Engine::Mesh>("Gameplay/Meshes/Dolphin.asset.json"));
}

TEST_F(GameplayScene, EveryBaseKindHasAUnitTemplateWearingItsMesh) {
    const struct {
        const char* name;
        Game::Gameplay::UnitType type;
    } kinds[] = {{"Cat", Game::Gameplay::UnitType::Cat},       {"Corgi", Game::Gameplay::UnitType::Corgi},
                 {"Crab", Game::Gameplay::UnitType::Crab},     {"Dolphin", Game::Gameplay::UnitType::Dolphin},
                 {"Pigeon", Game::Gameplay::UnitType::Pigeon}, {"Wheel", Game::Gameplay::UnitType::Wheel}};
    std::vector<CrowdUnit*> units;
    // Raised by 4 before each use, so the six units stand apart in a row from x = -21 to x = -1.
    float x = -25.0f;
    for (const auto& kind : kinds)
        units.push_back(SpawnUnit(Vector3(x += 4.0f, 0.0f, 20.0f), kind.name));
    Frames(1);
    // Units were added in the order of the table, so one index serves both.
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char* name = kinds[i].name;
        EXPECT_EQ(units[i]->Type(), kinds[i].type) << name;
        EXPECT_TRUE(units[i]->CompareTag("Unit")) << name;
        ASSERT_NE(units[i]->SkinRenderer(), nullptr) << name;
        EXPECT_EQ(units[i]->SkinRenderer()->sharedMesh(),
                  database->Load<Engine::Mesh>(std::string("Gameplay/Meshes/") + name + ".asset.json"))
            << name;
    }
}

TEST_F(GameplayScene, AUnitAddedBeforeItStartedStillTakesTheCrowdsMesh) {
    TestLeader* leader = SpawnLeader(Vector3(0.0f, 0.0f, -20.0f));
    auto crabMesh = database->Load<Engine::Mesh>("Gameplay/Meshes/Crab.asset.json");
    // Pairs the Cat type with the Crab mesh on purpose: a unit still wearing the mesh of its own
    // template cannot pass.
    leader->SetUnitSkins({Game::Gameplay::UnitSkinData{Game::Gameplay::UnitType::Cat, crabMesh}});
    CrowdUnit* unit = SpawnUnit(Vector3(0.0f, 0.0f, -23.0f));
    // No frame runs between spawning and adding, nor before the checks, so AddUnit itself has to
    // find the renderer and change the mesh.
    leader->AddUnit(*unit);
    ASSERT_NE(unit->SkinRenderer(), nullptr);
    EXPECT_EQ(unit->SkinRenderer()->sharedMesh(), crabMesh);
}

TEST(GameplayInstaller, ASceneWhoseInstallerHasNoRootCanvasFailsToLoadAndSaysWhy) {
    Engine::EngineRuntime runtime;
    Game::Gameplay::RegisterGameplayTypes();
    Engine::DI::Contexts::Attach();
    // The builder makes a scene with a context and an installer but nothing else. The installer is
    // added first because the context needs its pointer.
    Engine::SceneManager::RegisterSceneBuilder("NoCanvas", [](Engine::Scene scene) {
        Engine::GameObject* root = Engine::GameObject::Create("SceneContext", scene);
        auto* installer = root->AddComponent<Game::Gameplay::GameplayInstaller>();
        root->AddComponent<Engine::DI::SceneContext>()->SetMonoInstallers({installer});
    });
    auto loading = Engine::SceneManager::LoadSceneAsync("NoCanvas");
    // Loading finishes within this frame. A failure does not escape from RunFrames but is kept in
    // the handle as an exception pointer.
    runtime.RunFrames(1, 0.02);
    ASSERT_TRUE(loading->isDone());
    ASSERT_NE(loading->error(), nullptr);
    try {
        // Rethrowing is how the stored exception's type and message become readable. One of an
        // unrelated type passes the catch below and fails the test.
        std::rethrow_exception(loading->error());
    } catch (const Engine::Exception& failure) {
        EXPECT_NE(failure.Message().find("no root canvas"), std::string::npos) << failure.Message();
    }
}

TEST(ComponentPrefabFactory, RefusesANullTemplate) {
    Engine::EngineRuntime runtime;
    auto container = Engine::DI::DiContainer::Create();
    // The container has no bindings, and an exception of an unrelated type, such as one about a
    // missing binding, would not satisfy this check.
    EXPECT_THROW(Game::Gameplay::ComponentPrefabFactory<CrowdUnit>(container).Create(nullptr),
                 Engine::ArgumentNullException);
}
