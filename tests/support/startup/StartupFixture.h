#pragma once

#include "Scripts/Loading/UI/LoadingUI.h"
#include "Scripts/Scene/CurrentLocationProvider.h"
#include "apps/arena/ArenaTypes.h"
#include "packages/common/Runtime/CommonTypes.h"
#include "packages/gamecamera/Runtime/Scripts/GameCameraTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetSceneSource.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptEntry.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/sdk/AppServicesSdk.h"
#include "engine/web/WebTransfers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace TestSupport {

// The app's first scene from assets/ on the manual clock, over a data folder of the test's own:
//
//   PointBackendAt(backend.BaseUrl());   // optional, before the scene loads; Offline otherwise
//   LoadFirstScene();
//   ASSERT_TRUE(RunUntil([&] { return Location() == "MainMenu"; }));
//
// Frames are 0.05 s of real and game time; each frame first waits briefly for web transfers, so
// replies of a loopback server arrive in step with the frames. Restart() ends the runtime and starts
// a new one on the same data folder: the next launch of the app on the same device. `log` captures
// the engine log of the current runtime.
class StartupFixture : public ::testing::Test {
protected:
    static constexpr const char* BackendSettingsPath = "Settings/BackendApiSettings.asset.json";

    void SetUp() override {
        Engine::RegisterAssetTypes();
        Kelmora::Common::CommonTypes::Register();
        Kelmora::GameCamera::GameCameraTypes::Register();
        Arena::RegisterArenaTypes();
        StartRuntime();
    }
    void TearDown() override { StopRuntime(); }

    // The backend settings asset as the first scene reads it: its develop base URL at `baseUrl`, in
    // Develop mode unless `developMode` is false (the asset's own mode, Offline, stays then).
    void PointBackendAt(const std::string& baseUrl, bool developMode = true) {
        Engine::Json document = database->ReadJson(BackendSettingsPath);
        document["fields"]["developUrl"] = baseUrl + "/{0}";
        if (developMode)
            document["fields"]["loadingMode"] = "Develop";
        database->Mount(BackendSettingsPath, document);
    }
    void LoadFirstScene() {
        Engine::SceneManager::LoadSceneNow(firstScene, Engine::LoadSceneMode::Single);
        ASSERT_NE(FirstSceneContext(), nullptr);
    }
    // The runtime ends (the first scene and the project context are disposed) and a new one starts on
    // the same data folder; the backend settings are read from the file again.
    void Restart() {
        StopRuntime();
        StartRuntime();
    }

    void Frame() {
        Engine::Web::WebTransfers::WaitForActivity(5);
        runtime->RunFrames(1, 0.05);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    // The main menu is loaded and the loading screen has gone.
    bool AtMainMenu() const { return Location() == "MainMenu" && !LoadingScreenUp(); }
    bool ReachMainMenu(int maxFrames = 600) {
        return RunUntil([&] { return AtMainMenu(); }, maxFrames);
    }
    void RunFor(double seconds) {
        for (double left = seconds; left > 1e-9; left -= 0.05)
            Frame();
    }
    // A click on the named object, played by the scripted input through the event system next frame.
    void Click(const std::string& objectName) {
        script->Add(Engine::InputScriptEntry::Click(Engine::Time::realtimeSinceStartup(), objectName));
    }

    // The first scene's context of the current load (a reload makes a new one).
    Engine::DI::SceneContext* FirstSceneContext() const {
        return Engine::DI::SceneContext::ForScene(Engine::SceneManager::GetSceneByName(firstScene));
    }
    template <class T>
    T Resolve() const {
        return FirstSceneContext()->Container().template Resolve<T>();
    }
    std::optional<std::string> Location() const {
        return Resolve<std::shared_ptr<Game::Scene::CurrentLocationProvider>>()->CurrentLocationId();
    }
    Engine::Sdk::AppServicesCrashReporting& CrashReports() const {
        return Engine::Sdk::AppServicesSdk::Current().Crashlytics();
    }
    // The loading screen of the current load is up.
    bool LoadingScreenUp() const {
        auto* ui = Engine::GameObject::FindObjectOfType<Game::Loading::UI::LoadingUI>(true);
        return ui != nullptr && ui->IsActive();
    }
    // The open window of type T, or null.
    template <class T>
    T* OpenWindow() const {
        T* window = Engine::GameObject::FindObjectOfType<T>(true);
        return window != nullptr && window->IsWindowActive() ? window : nullptr;
    }
    bool SceneLoaded(const std::string& name) const { return Engine::SceneManager::GetSceneByName(name).isLoaded(); }
    int ExceptionsLogged() const { return log->Count(Engine::LogType::Exception); }
    const std::filesystem::path& DataFolder() const { return data.Path(); }
    // The saved game state of a player who accepted the terms in an earlier run; before the scene loads.
    void AcceptTermsEarlier() const {
        std::filesystem::create_directories(data.Path() / "Storage");
        std::ofstream(data.Path() / "Storage" / "game-state.json") << R"({"privacyPolicy": {"isEulaAccepted": true}})";
    }
    // The text of a file under the data folder ("" when there is none).
    std::string ReadDataFile(const std::filesystem::path& relative) const {
        std::ifstream in(data.Path() / relative);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Loads of the first scene in this runtime: the first load and one per application reload.
    int FirstSceneLoads() const { return firstSceneLoads; }

    std::shared_ptr<LogCapture> log;
    std::shared_ptr<Engine::AssetDatabase> database;
    std::unique_ptr<Engine::EngineRuntime> runtime;
    std::shared_ptr<Engine::ScriptedInputSource> script;
    std::string firstScene;

private:
    void StartRuntime() {
        Engine::EngineOptions options;
        options.persistentDataPath = data.Path();
        database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
        std::shared_ptr<Engine::ProjectSettings> settings = Engine::ProjectSettings::Load(*database);
        options.facts = settings->Facts();
        firstScene = settings->firstScene;
        runtime = std::make_unique<Engine::EngineRuntime>(std::move(options));
        // After the runtime, which starts with the engine's own log handler.
        log = LogCapture::Install();
        settings->ApplyLayerNames();
        Engine::AssetDatabase::SetMain(database);
        Engine::SceneManager::AddSceneSource(std::make_shared<Engine::AssetSceneSource>(database));
        Engine::DI::Contexts::Attach();
        script = std::make_shared<Engine::ScriptedInputSource>();
        Engine::Input::SetSource(script);
        firstSceneLoads = 0;
        loads = Engine::SceneManager::sceneLoaded().Subscribe([this](Engine::Scene scene, Engine::LoadSceneMode) {
            firstSceneLoads += scene.name() == firstScene ? 1 : 0;
        });
    }
    void StopRuntime() {
        loads = {};
        runtime.reset();
        log->Uninstall();
        Engine::AssetDatabase::SetMain(nullptr);
        Engine::LayerMask::ResetLayerNames();
        database.reset();
    }

    TempFolder data;
    Engine::EventSubscription loads;
    int firstSceneLoads = 0;
};

} // namespace TestSupport
