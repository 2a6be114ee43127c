#pragma once

#include "Scripts/Gameplay/CrowdUnit.h"
#include "Scripts/Gameplay/GameplaySettings.h"
#include "tests/Scripts/Gameplay/LogRecorder.h"
#include "tests/Scripts/Gameplay/TestLeader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Math/Vector3.h"
#include "engine/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GameplayTests {

// The test arena (assets/Scenes/TestArena.scene.json) loaded on the manual clock: ground with its
// navigation mesh, a rock and a cat carrier tagged "Obstacle", the gameplay installer and a canvas. The
// project context comes from its template in assets/Resources; the gameplay settings of
// assets/Resources/Gameplay are bound there as well, as the first scene's installer binds them in the
// game. Leaders come from the test leader template (tests/Scripts/Gameplay/assets; speed 0, so their
// members stay where a test puts them) with the game's label template, units from the unit templates
// through CrowdUnit::Factory. One frame is one physics step.
class ArenaScenario : public ::testing::Test {
protected:
    static constexpr double Step = 0.02;

    void SetUp() override;
    void TearDown() override;

    TestLeader* SpawnLeader(const Engine::Vector3& position);
    Game::Gameplay::CrowdUnit* SpawnUnit(const Engine::Vector3& position, const std::string& kind = "Cat");
    // `count` members made and added directly, parked one after another from `first`, `gap` apart.
    std::vector<Game::Gameplay::CrowdUnit*>
    GiveMembers(TestLeader& leader, int count, const Engine::Vector3& first,
                const Engine::Vector3& gap = Engine::Vector3(2.0f, 0.0f, 0.0f));
    void Frames(int count) { runtime.RunFrames(count, Step); }

    Engine::EngineRuntime runtime;
    std::shared_ptr<LogRecorder> log = std::make_shared<LogRecorder>();
    std::shared_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<Game::Gameplay::GameplaySettings> settings;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::shared_ptr<Game::Gameplay::CrowdUnit::Factory> unitFactory;
    // The test's own templates (tests/Scripts/Gameplay/assets), which name the test-only leader.
    std::shared_ptr<Engine::AssetDatabase> fixtures;
    std::shared_ptr<Engine::ObjectTemplate> leaderTemplate;
    std::shared_ptr<Engine::ObjectTemplate> labelTemplate;
};

} // namespace GameplayTests
