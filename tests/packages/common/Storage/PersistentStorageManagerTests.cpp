/*
 * Checks which files a purge removes from a storage folder. The fixture gives each test an empty
 * temporary folder, the main test fills it with near misses and real matches, purges once and
 * compares what is left. Matching is by lower-case ending, .dat or .dat.tmp, and does not go into
 * subfolders.
 */
#include "packages/common/Runtime/Storage/PersistentStorageManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Kelmora::Common::Storage::PersistentStorageManager;

class PersistentStorageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("kelmora-purge-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run that used the same name may have left, so leftovers can't
        // affect the result.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void Touch(const std::filesystem::path& relative) {
        // Cases such as sub/data_Deep.dat need their subfolder before the file can be opened.
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative) << "x";
    }

    std::filesystem::path folder;
};

TEST_F(PersistentStorageManagerTest, PurgeDeletesExactlyTheDatFilesDirectlyInTheFolder) {
    struct Case {
        const char* file;
        bool deleted;
    };
    const std::vector<Case> cases{
        {"data_SessionData.dat", true},
        {"other.dat", true},
        {".dat", true},
        {"data_Upper.DAT", false},
        {"data_Mixed.Dat", false},
        {"notes.data", false},
        {"data_X.dat.tmp", true},
        {"data_Y.DAT.tmp", false},
        {"data_Z.tmp", false},
        {"data_W.dat.tmp.old", false},
        {"sub/data_Deep.dat.tmp", false},
        {"Storage/game-state.json", false},
        {"sub/data_Deep.dat", false},
    };
    for (const Case& testCase : cases) {
        Touch(testCase.file);
    }
    // The name matches but the entry is a folder, so a purge that went by name alone would touch
    // it.
    std::filesystem::create_directories(folder / "folder.dat");

    PersistentStorageManager(folder).PurgeData();

    for (const Case& testCase : cases) {
        EXPECT_EQ(std::filesystem::exists(folder / testCase.file), !testCase.deleted) << testCase.file;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "folder.dat")) << "folders are not files";
}

TEST_F(PersistentStorageManagerTest, PurgeOfAMissingFolderDoesNothing) {
    // The subfolder is never created. The purge must neither throw nor create it.
    PersistentStorageManager manager(folder / "missing");
    EXPECT_NO_THROW(manager.PurgeData());
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

} // namespace
