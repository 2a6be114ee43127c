/*
 * Checks the sound and music switches against the real mixer, with the project's audio assets and
 * a container wired for the purpose. SetUp registers types, loads the assets, installs and binds
 * everything, runs the kernel, and then initialises storage followed by settings. The test flips
 * switches through ISettings and reads the effect at the far end, as mixer levels in decibels and
 * as the gain of a cue that is already playing.
 */
#include "Scripts/Settings/ISettings.h"
#include "Scripts/Settings/SettingsService.h"
#include "Scripts/Storage/GameStorage.h"

#include "packages/data-storage/Runtime/DataStorageMonoInstaller.h"
#include "packages/data-storage/Runtime/DataStorageTypes.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/obek/Runtime/AudioModuleInstaller.h"
#include "packages/obek/Runtime/Components/AudioCueSource.h"
#include "packages/obek/Runtime/Cue/SfxCue.h"
#include "packages/obek/Runtime/RegisterObekTypes.h"
#include "packages/obek/Runtime/Settings/AudioModuleSettings.h"
#include "packages/obek/Runtime/AudioScheduler.h"

#include "tests/support/LogCapture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Contexts.h"
#include "engine/di/DiContainer.h"
#include "engine/di/KernelRunner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The game's own audio assets with the data store, the audio module and the settings installed as the
// first scene installs them (in a container of their own), the settings initialised as start-up does.
class SettingsScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Contexts and type registrations come before the database is used, because the assets
        // loaded below are instances of the registered types.
        Engine::DI::Contexts::Attach();
        Kelmora::DataStorage::DataStorageTypes::Register();
        Kelmora::AudioModule::RegisterObekTypes();
        log = TestSupport::LogCapture::Install();
        database = std::make_shared<Engine::AssetDatabase>(std::string(KELMORA_SOURCE_DIR) + "/assets");
        Engine::AssetDatabase::SetMain(database);
        Engine::Scene scene = Engine::SceneManager::CreateScene("Services");
        Engine::GameObject* services = Engine::GameObject::Create("Services", scene);
        auto* audioInstaller = services->AddComponent<Kelmora::AudioModule::AudioModuleInstaller>();
        // Each installer is given its settings asset before the container installs it.
        audioInstaller->SetSettings(
            database->Load<Kelmora::AudioModule::AudioModuleSettings>("Audio/AudioModuleSettings.asset.json"));
        auto* storeInstaller = services->AddComponent<Kelmora::DataStorage::DataStorageMonoInstaller>();
        storeInstaller->SetSettings(database->Load<Kelmora::DataStorage::Versioning::DataVersionSettings>(
            "Settings/DataVersionSettings.asset.json"));
        container = Engine::DI::DiContainer::Create();
        container->Install(*audioInstaller);
        container->Install(*storeInstaller);
        container->Bind<Game::Storage::IGameStorage>().To<Game::Storage::GameStorage>().AsSingle();
        container->Bind<Game::Settings::ISettings>().To<Game::Settings::SettingsService>().AsSingle();
        // The kernel runs only after both installers and the two game bindings are in the
        // container.
        kernel = std::make_unique<Engine::DI::KernelRunner>(container);
        kernel->Run();
        settings = container->Resolve<std::shared_ptr<Game::Settings::ISettings>>();
        // Storage is initialised first because the settings live in the stored game state.
        container->Resolve<std::shared_ptr<Game::Storage::IGameStorage>>()->Initialize();
        settings->Initialize(lifetime.Token()).Forget();
        // The initialisation was started without keeping a handle, so these frames give it time to
        // finish. The assertion on the audio settings below confirms that it got there.
        runtime.RunFrames(3, 0.02);
        // Loaded a second time by the same path. The check that follows can pass only if this is
        // the instance the audio module initialised, not a fresh copy, which is what lets Level()
        // read the live mixer.
        audio = database->Load<Kelmora::AudioModule::AudioModuleSettings>("Audio/AudioModuleSettings.asset.json");
        ASSERT_TRUE(audio->IsInitialized());
    }
    void TearDown() override {
        // Any error or exception logged during the test fails it here, so the count must be read
        // before the capture is removed.
        EXPECT_EQ(log->Count(Engine::LogType::Error) + log->Count(Engine::LogType::Exception), 0);
        log->Uninstall();
        // Work tied to the lifetime token is cancelled before the kernel is disposed, and the
        // kernel goes before the container it was built on.
        lifetime.Cancel();
        kernel->Dispose();
        kernel.reset();
        container.reset();
        Engine::AssetDatabase::SetMain(nullptr);
    }
    float Level(const std::string& name) {
        // Starts at 1.0, which no test expects, so a failed read cannot pass for a level of 0 or
        // -80.
        float value = 1.0f;
        EXPECT_TRUE(audio->AudioMixer()->GetFloat(name, value));
        return value;
    }

    // Declared first and therefore destroyed last, after the members that were used while it ran.
    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    std::shared_ptr<Engine::AssetDatabase> database;
    std::shared_ptr<Engine::DI::DiContainer> container;
    std::unique_ptr<Engine::DI::KernelRunner> kernel;
    Engine::CancellationTokenSource lifetime;
    std::shared_ptr<Game::Settings::ISettings> settings;
    std::shared_ptr<Kelmora::AudioModule::AudioModuleSettings> audio;
};

} // namespace

TEST_F(SettingsScene, SoundOffMutesTheEffectAndInterfaceTracksAndAPlayingCue) {
    auto cue = database->Load<Kelmora::AudioModule::Cue::SfxCue>("Audio/Cues/CUE_SFX_Click.asset.json");
    auto source = container->Resolve<std::shared_ptr<Kelmora::AudioModule::Components::AudioCueSource>>();
    auto* emitter = Engine::GameObject::Create("Button", Engine::SceneManager::GetSceneByName("Services"));
    source->Handle(cue, {}, emitter->transform());
    // PlayingOf is reached through the concrete scheduler, hence the cast. at(0) throws if the cue
    // is not playing, where an index would be undefined behaviour.
    auto scheduler = std::dynamic_pointer_cast<Kelmora::AudioModule::AudioScheduler>(source->Scheduler());
    Engine::AudioSource* playing = scheduler->PlayingOf(*cue).at(0)->source.Get();
    const float before = playing->EffectiveGain();
    EXPECT_FLOAT_EQ(before, 0.5f);
    EXPECT_TRUE(std::filesystem::exists(runtime.PersistentDataPath() / "Storage" / "game-state.json"));

    settings->SetIsSoundActive(false);

    EXPECT_FLOAT_EQ(Level("SfxVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Level("UiVolume"), -80.0f);
    EXPECT_FLOAT_EQ(Level("MusicVolume"), 0.0f);
    // -80 dB is a factor of 10^(-80/20) = 1e-4, so a gain of 0.5 drops to 0.00005. The tolerance
    // of 1e-9 is small enough to tell that from zero.
    EXPECT_NEAR(playing->EffectiveGain(), before * 1e-4f, 1e-9f);

    // The opposite combination shows that the switches are independent: effects and interface
    // return to 0 dB while music alone drops.
    settings->SetIsSoundActive(true);
    settings->SetIsMusicActive(false);
    EXPECT_FLOAT_EQ(Level("SfxVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Level("UiVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Level("MusicVolume"), -80.0f);
}
