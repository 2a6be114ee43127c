/*
 * Checks what the settings service writes, which audio tracks it toggles and how it picks graphics
 * fidelity, using a real file store and a recording audio module. Calling Start() again plays the
 * part of restarting the game: the runtime, log, store and services are new, while the temporary
 * folder keeps its files. Tests therefore change something, call Start() once more and see what
 * survived. Call counts belong to one run, because each run gets new recorders.
 */
#include "Scripts/Settings/SettingsService.h"
#include "Scripts/Storage/GameStorage.h"

#include "packages/data-storage/Runtime/DataStorage.h"
#include "packages/data-storage/Runtime/FileStoragePersistence.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/LogType.h"
#include "engine/tasks/TaskHandle.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

using Game::Settings::SettingsService;
using Track = Kelmora::AudioModule::Settings::IAudioSettings::Track;

namespace {

// Keeps the toggles in call order, so tests can check the sequence of tracks as well as the
// values.
class RecordingAudioSettings : public Kelmora::AudioModule::Settings::IAudioSettings {
public:
    Engine::Task<void> Initialize(Engine::CancellationToken) override {
        ++initializations;
        // Finishes without suspending, so the service's initialisation can complete without a
        // frame being run.
        co_return;
    }
    void Toggle(Track track, bool isActive) override { toggles.emplace_back(track, isActive); }

    int initializations = 0;
    std::vector<std::pair<Track, bool>> toggles;
};

// Counts saves and then passes them on to the real store, so files are still written and can be
// read back.
class CountingStore : public Kelmora::DataStorage::DataStorage {
public:
    using DataStorage::DataStorage;
    void SaveChunk(std::shared_ptr<Kelmora::DataStorage::DataChunk> chunk) override {
        ++saves;
        DataStorage::SaveChunk(std::move(chunk));
    }
    int saves = 0;
};

class Settings : public ::testing::Test {
protected:
    void TearDown() override {
        // The log is null when a test ends without having called Start().
        if (log)
            log->Uninstall();
    }

    // A run on a device with that GPU: a fresh store over the same files, the service initialised.
    void Start(const std::string& gpu = "Mali-G76") {
        // The previous run's service and storage go first, then its log capture, then its runtime.
        // Resetting the runtime explicitly matters: assigning over it would construct the new one
        // while the old one was still alive.
        service.reset();
        storage.reset();
        if (log)
            log->Uninstall();
        runtime.reset();
        Engine::EngineOptions options;
        // The device name is passed in through the engine options, so it has to be set before the
        // runtime is built.
        options.facts.graphicsDeviceName = gpu;
        runtime = std::make_unique<Engine::EngineRuntime>(std::move(options));
        log = TestSupport::LogCapture::Install();
        // A new store over the same folder has nothing in memory from the last run, so what it
        // knows comes from the files.
        store = std::make_shared<CountingStore>(
            std::make_shared<Kelmora::DataStorage::FileStoragePersistence>(folder.Path() / "Storage", "json"),
            Kelmora::DataStorage::DataStorage::CreateSerializerSettings());
        audio = std::make_shared<RecordingAudioSettings>();
        storage = std::make_shared<Game::Storage::GameStorage>(store);
        service = std::make_shared<SettingsService>(store, audio);
        // Storage and service share one store, and storage is initialised before the service uses
        // it.
        storage->Initialize();
        auto handle = Engine::Start(service->Initialize({}));
        // No frame has run, so initialisation must finish without waiting.
        ASSERT_TRUE(handle.IsCompletedSuccessfully());
    }

    std::string FileText() const {
        std::ifstream stream(folder.Path() / "Storage" / "game-state.json");
        // Reads the whole file as it stands. A file that cannot be opened gives an empty string.
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }

    // Members are destroyed in reverse order, so the folder and then the runtime outlast the
    // stores and services that use them.
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::EngineRuntime> runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    std::shared_ptr<CountingStore> store;
    std::shared_ptr<RecordingAudioSettings> audio;
    std::shared_ptr<Game::Storage::GameStorage> storage;
    std::shared_ptr<SettingsService> service;
};

} // namespace

TEST_F(Settings, EveryStartAppliesTheStoredSwitchesAndWritesTheChunkThreeTimes) {
    Start();
    EXPECT_EQ(audio->initializations, 1);
    EXPECT_EQ(store->saves, 3);
    const std::vector<std::pair<Track, bool>> applied = {{Track::SFX, true}, {Track::UI, true}, {Track::Music, true}};
    EXPECT_EQ(audio->toggles, applied);

    // The new store counts from 0, so 3 here means that a run over an existing file writes as
    // often as the first one did.
    Start();
    EXPECT_EQ(store->saves, 3);
}

TEST_F(Settings, AcceptedTermsAndMusicOffAreWhatTheFileHoldsAndANewRunReadsThem) {
    Start();
    storage->AcceptEula();
    storage->Save();
    service->SetIsMusicActive(false);

    // ordered_json keeps the keys in the order written, so the dump with an indent of 2 can be
    // compared with the file character by character.
    const auto expected = nlohmann::ordered_json::parse(R"({"privacyPolicy": {"isEulaAccepted": true},
        "settings": {"isSoundActive": true, "isMusicActive": false, "isVibrationActive": true,
                     "shouldShowExchangeConfirmation": false, "isBeenInitialized": true}})");
    const std::string text = FileText();
    EXPECT_EQ(nlohmann::ordered_json::parse(text), expected);
    EXPECT_EQ(text, expected.dump(2)) << "indented by the store";

    Start();
    EXPECT_FALSE(service->IsMusicActive());
    EXPECT_TRUE(service->IsSoundActive());
    EXPECT_TRUE(storage->IsEulaAccepted());
    // Start-up applies SFX, UI and then Music, so the last toggle is the stored music switch.
    EXPECT_EQ(audio->toggles.back(), std::make_pair(Track::Music, false));
}

TEST_F(Settings, SoundOffMutesSfxAndUiWithOneWriteAndMusicOffOnlyMusic) {
    Start();
    // Drops the three toggles and three saves made by Start(), leaving only what the setters
    // cause.
    audio->toggles.clear();
    store->saves = 0;

    service->SetIsSoundActive(false);
    const std::vector<std::pair<Track, bool>> sound = {{Track::SFX, false}, {Track::UI, false}};
    EXPECT_EQ(audio->toggles, sound);
    EXPECT_EQ(store->saves, 1);

    audio->toggles.clear();
    service->SetIsMusicActive(false);
    const std::vector<std::pair<Track, bool>> music = {{Track::Music, false}};
    EXPECT_EQ(audio->toggles, music);
    // The save count is a running total, 1, 2, 3 across the steps, while the toggles are cleared
    // before each one.
    EXPECT_EQ(store->saves, 2);

    audio->toggles.clear();
    service->SetIsVibrationActive(false);
    // Vibration has no audio track, so it is saved without a toggle.
    EXPECT_TRUE(audio->toggles.empty());
    EXPECT_EQ(store->saves, 3);
}

TEST_F(Settings, TheCurrentValueWritesNothingAndTogglesNothing) {
    Start();
    audio->toggles.clear();
    store->saves = 0;

    // All three switches are already on after a first start, so each call repeats the current
    // value.
    service->SetIsSoundActive(true);
    service->SetIsMusicActive(true);
    service->SetIsVibrationActive(true);

    EXPECT_TRUE(audio->toggles.empty());
    EXPECT_EQ(store->saves, 0);
}

TEST_F(Settings, TheFirstRunChoosesGraphicsFidelityFromTheGpuName) {
    struct Case {
        const char* gpu;
        bool high;
        const char* line;
    };
    // The flag at the end of each log line is the inverse of `high`. The second row shows that a
    // lower-case first letter still matches.
    const Case cases[] = {
        {"PowerVR Rogue GE8320", false, "Автонастройка графики. GPU: PowerVR Rogue GE8320, бюджетный: True"},
        {"powerVR", false, "Автонастройка графики. GPU: powerVR, бюджетный: True"},
        {"Mali-G76", true, "Автонастройка графики. GPU: Mali-G76, бюджетный: False"},
    };
    for (const Case& c : cases) {
        // Removing the folder makes each case a first run. Otherwise it would start from the state
        // saved by the case before.
        std::filesystem::remove_all(folder.Path() / "Storage");
        Start(c.gpu);
        EXPECT_EQ(service->IsHighGraphicsFidelity(), c.high) << c.gpu;
        // Each Start() installs a new capture, so the single line belongs to this run.
        ASSERT_EQ(log->lines.size(), 1u) << c.gpu;
        EXPECT_EQ(log->lines[0], std::make_pair(Engine::LogType::Log, std::string(c.line)));
    }
}

TEST_F(Settings, ARunAfterTheTermsWereAcceptedLogsNothingAndReadsFalse) {
    // Mali-G76 reads true on a first run, as the test above shows, so false here cannot come from
    // classifying the GPU again.
    for (const char* gpu : {"Mali-G76", "PowerVR Rogue GE8320"}) {
        std::filesystem::remove_all(folder.Path() / "Storage");
        Start(gpu);
        storage->AcceptEula();
        // The acceptance has to be in the file, because the next Start() reads it through a new
        // store.
        storage->Save();

        Start(gpu);
        EXPECT_FALSE(service->IsHighGraphicsFidelity()) << gpu;
        EXPECT_TRUE(log->lines.empty()) << gpu;
    }
}
