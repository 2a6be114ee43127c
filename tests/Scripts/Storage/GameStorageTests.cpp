/*
 * Exercises the game's stored state through real JSON files in a temporary folder. The tests go
 * through GameStorage for the accept, save and reopen cycle, and load the chunk directly to see
 * how partial files are filled in. A GameStorage must be initialized before it is read or saved.
 */
#include "Scripts/Storage/GameStateChunk.h"
#include "Scripts/Storage/GameStorage.h"

#include "packages/data-storage/Runtime/DataStorage.h"
#include "packages/data-storage/Runtime/FileStoragePersistence.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using Game::Storage::GameStateChunk;
using Game::Storage::GameStorage;

namespace {

class GameStorageFiles : public ::testing::Test {
protected:
    // Each call builds a separate store over the same folder, so a second store can know only what
    // the first one wrote to disk.
    std::shared_ptr<Kelmora::DataStorage::DataStorage> NewStore() const {
        return std::make_shared<Kelmora::DataStorage::DataStorage>(
            std::make_shared<Kelmora::DataStorage::FileStoragePersistence>(folder.Path() / "Storage", "json"),
            Kelmora::DataStorage::DataStorage::CreateSerializerSettings());
    }
    // The path follows from the persistence set up above: its folder, the chunk key "game-state"
    // and the extension "json".
    std::filesystem::path File() const { return folder.Path() / "Storage" / "game-state.json"; }

    TestSupport::TempFolder folder;
};

} // namespace

TEST_F(GameStorageFiles, WithoutAFileTheTermsAreNotAcceptedAndNothingIsWritten) {
    GameStorage storage(NewStore());
    storage.Initialize();
    EXPECT_FALSE(storage.IsEulaAccepted());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(GameStorageFiles, AcceptedTermsReachANewStoreOnlyAfterSave) {
    {
        GameStorage storage(NewStore());
        storage.Initialize();
        storage.AcceptEula();
        EXPECT_TRUE(storage.IsEulaAccepted());
        // Accepting changes only the state in memory; without the Save call below, the reopened
        // storage would find no file.
        EXPECT_FALSE(std::filesystem::exists(File()));
        storage.Save();
    }
    GameStorage reopened(NewStore());
    reopened.Initialize();
    EXPECT_TRUE(reopened.IsEulaAccepted());
}

TEST_F(GameStorageFiles, AStoredChunkMissingABlockGivesThatBlockItsDefaults) {
    struct Case {
        const char* file;
        bool eula;
        bool sound;
        bool music;
    };
    // Defaults apply field by field as well as block by block. In the third row the empty
    // privacyPolicy leaves the terms unaccepted, and settings names only the music, so music is
    // false while sound keeps its default of true.
    const Case cases[] = {
        {R"({"settings": {"isSoundActive": false, "isMusicActive": false}})", false, false, false},
        {R"({"privacyPolicy": {"isEulaAccepted": true}})", true, true, true},
        {R"({"privacyPolicy": {}, "settings": {"isMusicActive": false}})", false, true, false},
        {R"({})", false, true, true},
    };
    for (const Case& c : cases) {
        folder.Write("Storage/game-state.json", c.file);
        auto chunk = NewStore()->LoadChunk<GameStateChunk>("game-state");
        EXPECT_EQ(chunk->privacyPolicyState.isEulaAccepted, c.eula) << c.file;
        EXPECT_EQ(chunk->settingsState.isSoundActive, c.sound) << c.file;
        EXPECT_EQ(chunk->settingsState.isMusicActive, c.music) << c.file;
        // No row mentions these two fields, so they must hold their defaults in every case, even
        // when a settings block is present.
        EXPECT_TRUE(chunk->settingsState.isVibrationActive) << c.file;
        EXPECT_FALSE(chunk->settingsState.isBeenInitialized) << c.file;
    }
}

TEST_F(GameStorageFiles, UseBeforeInitializeIsRefused) {
    GameStorage storage(NewStore());
    EXPECT_THROW((void)storage.IsEulaAccepted(), Engine::InvalidOperationException);
    EXPECT_THROW(storage.Save(), Engine::InvalidOperationException);
}
