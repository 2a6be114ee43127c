/*
 * Checks how the backend mode is chosen at start, switched at run time and kept on disk.
 * Initialize prefers a readable stored mode over the one in the settings, and SetBackendMode
 * changes the settings and writes the file when asked to persist. Calling Started twice in one
 * test imitates a restart, since the two controls share the storage but get separate settings.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/Application.h"
#include "packages/backend/Runtime/Control/BackendApiControl.h"
#include "packages/logger/ClientLogger.h"
#include "packages/logger/MessageSerializer.h"
#include "tests/engine/tasks/TaskTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using Kelmora::Backend::Control::BackendApiControl;
using Kelmora::Backend::Control::BackendData;
using Kelmora::Backend::Settings::BackendApiSettings;
using Kelmora::Backend::Settings::LoadingMode;

namespace {

class BackendApiControlTest : public TaskTest {
protected:
    // The logger holds the log handler that was current when it was made, so it is let go before
    // the capture is uninstalled.
    ~BackendApiControlTest() override {
        logger.reset();
        log->Uninstall();
    }

    // Makes new settings at each call, with assetMode standing for the mode shipped in the asset.
    // A mode left over from an earlier control can therefore come back through the storage alone.
    std::unique_ptr<BackendApiControl> Started(LoadingMode assetMode) {
        settings = std::make_shared<BackendApiSettings>();
        settings->loadingMode = assetMode;
        auto control = std::make_unique<BackendApiControl>(settings, storage, logger);
        control->Initialize();
        return control;
    }
    std::string FileBytes() const { return Engine::AtomicFile::ReadAll(storage->File()); }

    // Declared before logger on purpose: members are initialised in this order, so the capture is
    // installed when logger asks for Engine::Debug::LogHandler().
    std::shared_ptr<TestSupport::LogCapture> log = TestSupport::LogCapture::Install();
    std::shared_ptr<BackendApiControl::Storage> storage =
        std::make_shared<BackendApiControl::Storage>(Engine::Application::persistentDataPath());
    std::shared_ptr<Kelmora::Logger::ClientLogger> logger = std::make_shared<Kelmora::Logger::ClientLogger>(
        std::make_shared<Kelmora::Logger::MessageSerializer>(Kelmora::Logger::MessageSerializer::DefaultJsonSerializer()), Engine::Debug::LogHandler());
    std::shared_ptr<BackendApiSettings> settings;
};

} // namespace

TEST_F(BackendApiControlTest, AStoredSwitchLogsTheChangeAndWritesTheModeAsItsNumber) {
    auto control = Started(LoadingMode::Offline);
    control->SetBackendMode(LoadingMode::Develop, true);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log,
                              "[LOG] Backend Mode will be changed from: Offline to: Develop with persistent overwrite: True"));
    EXPECT_EQ(control->BackendMode(), LoadingMode::Develop);
    EXPECT_EQ(storage->File().filename(), "data_BackendData.dat");
    // The first byte is the length of the text: {"mode":1} has ten characters, hence 0x0A.
    EXPECT_EQ(FileBytes(), std::string("\x0A{\"mode\":1}"));
}

TEST_F(BackendApiControlTest, AnUnstoredSwitchLastsThisRunAndTheStoredModeComesBackAtTheNextStart) {
    storage->SaveData(BackendData{LoadingMode::Prerelease});
    auto control = Started(LoadingMode::Offline);
    EXPECT_EQ(settings->loadingMode, LoadingMode::Prerelease);
    control->SetBackendMode(LoadingMode::Develop, false);
    EXPECT_EQ(settings->loadingMode, LoadingMode::Develop);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "with persistent overwrite: False"));
    // The earlier settings ended at Develop, yet the new control reads Prerelease, so the unstored
    // switch did not touch the file.
    auto next = Started(LoadingMode::Offline);
    EXPECT_EQ(next->BackendMode(), LoadingMode::Prerelease);
}

TEST_F(BackendApiControlTest, TheActiveModeAgainLogsAndWritesNothing) {
    auto control = Started(LoadingMode::Production);
    // Counted after Initialize, so lines written during the start do not matter.
    const std::size_t lines = log->lines.size();
    control->SetBackendMode(LoadingMode::Production, true);
    EXPECT_EQ(log->lines.size(), lines);
    EXPECT_FALSE(std::filesystem::exists(storage->File()));
}

TEST_F(BackendApiControlTest, AnUnreadableModeFileIsLoggedAndTheAssetsModeKept) {
    // The explicit size 6 takes in the literal's closing NUL: the prefix says 5 and five bytes
    // follow. The length therefore fits, and it is the cut-off JSON that cannot be read.
    Engine::AtomicFile::Write(storage->File(), std::string("\x05{\"mo", 6));
    auto control = Started(LoadingMode::Develop);
    EXPECT_EQ(control->BackendMode(), LoadingMode::Develop);
    EXPECT_EQ(log->Count(Engine::LogType::Exception), 1);
    // A later stored switch replaces the damaged file.
    control->SetBackendMode(LoadingMode::Production, true);
    EXPECT_EQ(FileBytes(), std::string("\x0A{\"mode\":3}"));
}
