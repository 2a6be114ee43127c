/*
 * Loads the Demo scene with its own hand-built engine set-up, runs it for 2.5 s on the manual
 * clock and checks two results: the saved state file and the number of cues started. Type
 * registration, the asset database and the scene source are set up before the scene is loaded by
 * name, and the process-wide parts set here are partly undone at the end.
 */
#include "apps/arena/ArenaTypes.h"

#include "packages/common/Runtime/CommonTypes.h"
#include "packages/gamecamera/Runtime/Scripts/GameCameraTypes.h"

#include "tests/support/LogCapture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/LogType.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

// The first scene on the manual clock: the settings start hook writes the saved game state once the
// mixer has loaded, and the heartbeat plays its cue once a second.
TEST(DemoScene, TheFirstSceneWritesTheGameStateAndPlaysABeatEachSecond) {
    Engine::RegisterAssetTypes();
    Kelmora::Common::CommonTypes::Register();
    Kelmora::GameCamera::GameCameraTypes::Register();
    Arena::RegisterArenaTypes();
    auto database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
    std::shared_ptr<Engine::ProjectSettings> settings = Engine::ProjectSettings::Load(*database);
    Engine::EngineRuntime runtime;
    settings->ApplyLayerNames();
    auto log = TestSupport::LogCapture::Install();
    Engine::AssetDatabase::SetMain(database);
    Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
    Engine::DI::Contexts::Attach();

    Engine::SceneManager::LoadSceneNow("Demo", Engine::LoadSceneMode::Single);
    // 25 frames of 0.1 s make 2.5 s, which takes in the beats at 1 s and 2 s and stops before a
    // third at 3 s.
    runtime.RunFrames(25, 0.1);

    const std::filesystem::path file = runtime.PersistentDataPath() / "Storage" / "game-state.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto state = nlohmann::json::parse(std::ifstream(file));
    EXPECT_EQ(state.at("settings").at("isMusicActive"), true);
    int beats = 0;
    // Counts playbacks that were started, whether or not they are still sounding. A playback may
    // have no clip, so the pointer is tested before its name is read.
    for (const Engine::AudioPlayback& playback : Engine::AudioPlaybacks::Started())
        if (playback.clip && playback.clip->name() == "Beat")
            ++beats;
    EXPECT_EQ(beats, 2);
    // Warnings count as failures here too, so the run must be free of them as well as of errors.
    EXPECT_EQ(log->Count(Engine::LogType::Warning) + log->Count(Engine::LogType::Error) +
                  log->Count(Engine::LogType::Exception),
              0);
    log->Uninstall();
    // The main database is process-wide; clearing it keeps a later test in this binary from
    // finding this one.
    Engine::AssetDatabase::SetMain(nullptr);
}
