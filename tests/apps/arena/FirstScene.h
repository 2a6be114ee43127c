/*
 * Base fixture that loads the Demo scene for a test and steps it one frame at a time. SetUp
 * registers the asset types, makes the asset database the main one and a source of scenes,
 * attaches the container contexts and then loads the scene, whose container supplies the location.
 * Tests call Frame to move on, and TearDown resets the process-wide database, layer names and log
 * capture.
 */
#pragma once

#include "Scripts/Scene/CurrentLocationProvider.h"
#include "apps/arena/ArenaTypes.h"
#include "packages/common/Runtime/CommonTypes.h"
#include "packages/gamecamera/Runtime/Scripts/GameCameraTypes.h"
#include "tests/support/LogCapture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/di/SceneContext.h"
#include "engine/web/WebTransfers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ArenaTests {

// The first scene (Demo) with the app's temporary installer and start-up screen steps, the game's
// content by file URL from the shipped remote folder, on the manual clock (frames of 0.05 s).
class FirstScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed first so that lines logged by the rest of the set-up and by the scene load are
        // captured.
        log = TestSupport::LogCapture::Install();
        Engine::RegisterAssetTypes();
        Kelmora::Common::CommonTypes::Register();
        Kelmora::GameCamera::GameCameraTypes::Register();
        Arena::RegisterArenaTypes();
        database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
        Engine::ProjectSettings::Load(*database)->ApplyLayerNames();
        Engine::AssetDatabase::SetMain(database);
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
        // Attached before the load, because the scene's context is looked up straight after it.
        Engine::DI::Contexts::Attach();
        Engine::SceneManager::LoadSceneNow("Demo", Engine::LoadSceneMode::Single);
        context = Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneByName("Demo"));
        ASSERT_NE(context, nullptr);
        location = context->Container().Resolve<std::shared_ptr<Game::Scene::CurrentLocationProvider>>();
    }
    void TearDown() override {
        Engine::AssetDatabase::SetMain(nullptr);
        // Layer names are process-wide, so those applied in SetUp would otherwise carry over into
        // later tests.
        Engine::LayerMask::ResetLayerNames();
        log->Uninstall();
    }
    void Frame() {
        // Transfers move in real time while the clock below moves by a fixed step, so each frame
        // first gives them a chance to make progress.
        Engine::Web::WebTransfers::WaitForActivity(5);
        runtime.RunFrames(1, 0.05);
    }

    // Declared first, so it is built before SetUp runs and destroyed after the members below,
    // which are released in reverse order.
    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    std::shared_ptr<Engine::AssetDatabase> database;
    // Borrowed from the loaded scene and not owned, so it must not be used once that scene is
    // unloaded.
    Engine::DI::SceneContext* context = nullptr;
    std::shared_ptr<Game::Scene::CurrentLocationProvider> location;
};

} // namespace ArenaTests
