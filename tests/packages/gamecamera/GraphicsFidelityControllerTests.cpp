/*
 * Drives the fidelity controller through start-up, mode changes and application pauses, and checks
 * what it leaves in the engine's global state, the log and the stored file. Initialize reads the
 * stored mode, applies it and raises the change event; a pause writes the current mode back. SetUp
 * wires a controller to real storage and a real lifecycle dispatcher but does not initialise it,
 * so a test can first prepare the file, the settings or the engine state. Disposing the controller
 * ends its reaction to pauses.
 */
#include "packages/gamecamera/Runtime/Scripts/GraphicsFidelity/GraphicsFidelityController.h"

#include "engine/core/Application.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogType.h"
#include "engine/core/SceneManager.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Shader.h"
#include "packages/common/Runtime/AppLifecycleDispatcher.h"
#include "packages/common/Runtime/Storage/LengthPrefixedFile.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Kelmora::GameCamera::GraphicsFidelity;
using Engine::LogType;
using Kelmora::Common::AppLifecycleDispatcher;
using Kelmora::Common::Storage::LengthPrefixedFile;

namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GraphicsFidelity : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneManager::CreateScene("Test");
        dispatcher = Engine::GameObject::Create("Dispatcher")->AddComponent<AppLifecycleDispatcher>();
        storage = std::make_shared<GraphicsFidelityController::ModeStorage>(runtime.PersistentDataPath());
        controller = std::make_unique<GraphicsFidelityController>(settings, storage, dispatcher);
        // Subscribed before any test calls Initialize, so raised also holds the event of the first
        // application, not just later changes.
        changes = controller->OnFidelityChanged().Subscribe([this](bool isLow) { raised.push_back(isLow); });
    }
    void TearDown() override {
        controller->Dispose();
        log->Uninstall();
    }

    std::filesystem::path File() const { return storage->File(); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> texts;
        for (const auto& [type, text] : log->lines)
            texts.push_back(text);
        return texts;
    }

    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log = TestSupport::LogCapture::Install();
    std::shared_ptr<GraphicsFidelitySettings> settings = std::make_shared<GraphicsFidelitySettings>();
    AppLifecycleDispatcher* dispatcher = nullptr;
    std::shared_ptr<GraphicsFidelityController::ModeStorage> storage;
    std::unique_ptr<GraphicsFidelityController> controller;
    std::vector<bool> raised;
    Engine::EventSubscription changes;
};

} // namespace

TEST_F(GraphicsFidelity, AFirstRunAppliesTheHighModeAndLogsIt) {
    // Both globals start in the low state, so the checks below pass only if Initialize really
    // switches them to high.
    Engine::Shader::EnableKeyword(GraphicsFidelityController::LowQualityKeyword);
    Engine::QualitySettings::SetQualityLevel(0);
    controller->Initialize();

    const std::vector<std::string> expected{
        "No file " + File().string(), "SwitchFidelityMode is low <b>False</b>",
        "Application target FPS set to <b>60</b>",
        "Switched quality settings to high. QualitySettings name <b>High</b>"};
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(log->Count(LogType::Log), 4);
    EXPECT_EQ(File(), runtime.PersistentDataPath() / "data_GraphicsFidelityModeData.dat");
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    EXPECT_FALSE(Engine::Shader::IsKeywordEnabled("_LOWQUALITY_ON"));
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_FALSE(controller->IsLowFidelityMode());
    EXPECT_EQ(raised, std::vector<bool>{false});
    // Starting up without a file does not create one; the mode reaches the disk only on a pause.
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(GraphicsFidelity, EveryPauseWritesTheModeAndAResumeWritesNothing) {
    controller->Initialize();
    dispatcher->Pause();
    // The file is one length byte and then the JSON. The text with false has 27 characters, 0x1B,
    // and the one with true has 26, 0x1A.
    EXPECT_EQ(ReadBytes(File()), "\x1B{\"isLowFidelityMode\":false}");

    // With the file deleted, its absence after Unpause shows that resuming writes nothing, and its
    // return after the next Pause shows that an unchanged mode is written again.
    std::filesystem::remove(File());
    dispatcher->Unpause();
    EXPECT_FALSE(std::filesystem::exists(File()));
    dispatcher->Pause();
    EXPECT_EQ(ReadBytes(File()), "\x1B{\"isLowFidelityMode\":false}");

    controller->SetIsLowFidelityMode(true);
    dispatcher->Unpause();
    dispatcher->Pause();
    EXPECT_EQ(ReadBytes(File()), "\x1A{\"isLowFidelityMode\":true}");

    controller->Dispose();
    std::filesystem::remove(File());
    dispatcher->Unpause();
    dispatcher->Pause();
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(GraphicsFidelity, AStoredLowModeIsAppliedAtStartUp) {
    LengthPrefixedFile::Write(File(), R"({"isLowFidelityMode":true})");
    controller->Initialize();

    EXPECT_TRUE(controller->IsLowFidelityMode());
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    EXPECT_TRUE(Engine::Shader::IsKeywordEnabled("_LOWQUALITY_ON"));
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(log->Contains(LogType::Log, "SwitchFidelityMode is low <b>True</b>"));
    EXPECT_TRUE(log->Contains(LogType::Log, "Application target FPS set to <b>30</b>"));
    EXPECT_TRUE(log->Contains(LogType::Log, "Switched quality settings to low. QualitySettings name <b>Low</b>"));
    EXPECT_EQ(raised, std::vector<bool>{true});
}

TEST_F(GraphicsFidelity, SettingTheCurrentModeDoesNothingAndANewOneAppliesInFull) {
    // The controller already holds these settings from SetUp. Changing them here still counts,
    // because the frame rate is read when a mode is applied; unlimited becomes a target of 0.
    settings->SetHighTargetFPS(TargetFPS::FramerateUnlimited);
    controller->Initialize();
    EXPECT_EQ(Engine::Application::targetFrameRate(), 0);
    const std::size_t lines = log->lines.size();
    controller->SetIsLowFidelityMode(false);
    EXPECT_EQ(log->lines.size(), lines);
    EXPECT_EQ(raised, std::vector<bool>{false});

    controller->SetIsLowFidelityMode(true);
    controller->SetIsLowFidelityMode(true);
    // The second call with true added no event. The extra parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    controller->SetIsLowFidelityMode(false);
    EXPECT_EQ(raised, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(Engine::Shader::IsKeywordEnabled("_LOWQUALITY_ON"));
    EXPECT_EQ(GraphicsFidelityController::CurrentGraphicsQualityName(), "High");
}

TEST_F(GraphicsFidelity, ADamagedFileIsLoggedTheHighModeAppliedAndTheNextPauseRewritesIt) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The first entry announces 0x30 = 48 bytes but only 7 follow. The second has a correct length
    // of 5, so reading succeeds and it is the parsing that fails.
    const Case cases[] = {
        {"truncated", "\x30{\"isLow"},
        {"not JSON", "\x05{oops"},
        {"wrong member type", "\x1C{\"isLowFidelityMode\":\"yes\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(File(), std::ios::binary) << c.bytes;
        log->lines.clear();
        raised.clear();
        // Each case gets its own controller, since the stored mode is read in Initialize. The
        // fixture's controller is not initialised here, so it adds nothing to raised.
        GraphicsFidelityController fresh(settings, storage, dispatcher);
        Engine::EventSubscription seen = fresh.OnFidelityChanged().Subscribe([this](bool isLow) { raised.push_back(isLow); });
        fresh.Initialize();
        EXPECT_EQ(log->Count(LogType::Exception), 1);
        EXPECT_TRUE(log->Contains(LogType::Log, "Switched quality settings to high."));
        EXPECT_EQ(raised, std::vector<bool>{false});
        dispatcher->Pause();
        EXPECT_EQ(ReadBytes(File()), "\x1B{\"isLowFidelityMode\":false}");
        // Returns the shared dispatcher to the running state for the next case. Disposing fresh
        // then stops it from writing on that case's pause.
        dispatcher->Unpause();
        fresh.Dispose();
    }
}

TEST_F(GraphicsFidelity, AFailedWriteOnPauseIsLoggedAndThePauseReachesTheOtherListeners) {
    controller->Initialize();
    // Creating a folder beneath the file's path turns the path itself into a directory, so it
    // cannot be opened for writing.
    std::filesystem::create_directories(File() / "in-the-way");
    std::vector<bool> others;
    // Subscribed after the controller, whose own pause handling began in Initialize. An exception
    // escaping from the controller's handler could keep the pause from getting here.
    Engine::EventSubscription listener = dispatcher->OnPause.Subscribe([&](bool paused) { others.push_back(paused); });
    dispatcher->Pause();
    EXPECT_EQ(others, std::vector<bool>{true});
    EXPECT_EQ(log->Count(LogType::Exception), 1);
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}
