/*
 * Exercises the file-backed chunk store and its key rule, the former against real folders on disk.
 * A key such as "group/item" turns into a relative path under the root with the extension
 * appended, and the tests compare what the store returns with what plain file helpers find there.
 * Persistence tests each make their own TemporaryFolder, so no state passes from one to the next.
 * The ChunkKeyRule tests at the end touch no disk and pin down which keys the store may turn into
 * paths.
 */
#include "DataStorageTestSupport.h"

#include "packages/data-storage/Runtime/ChunkKeyRule.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace DataStorageTests;
using Kelmora::DataStorage::ChunkKeyRule;
using Kelmora::DataStorage::FileStoragePersistence;
using Kelmora::DataStorage::IDataPersistence;

TEST(FileStoragePersistence, TheExtensionGetsALeadingDotWhenItHasNone) {
    TemporaryFolder folder;
    EXPECT_EQ(FileStoragePersistence(folder.Path(), "json").FileExtension(), ".json");
    EXPECT_EQ(FileStoragePersistence(folder.Path(), ".json").FileExtension(), ".json");
}

TEST(FileStoragePersistence, CreatesMissingFoldersAndReadsBackTheExactText) {
    TemporaryFolder folder;
    FileStoragePersistence persistence(folder.Path() / "Storage", "json");
    persistence.SaveChunk("group/item", "{\n  \"a\": 1\n}");

    EXPECT_TRUE(persistence.ChunkExists("group/item"));
    // "group" exists on disk as a folder, but there is no group.json, so it does not count as a
    // chunk.
    EXPECT_FALSE(persistence.ChunkExists("group"));
    EXPECT_EQ(ReadFile(folder.Path() / "Storage" / "group" / "item.json"), "{\n  \"a\": 1\n}");
    EXPECT_EQ(persistence.LoadChunk("group/item"), "{\n  \"a\": 1\n}");
}

TEST(FileStoragePersistence, GetChunksListsTheTopFolderFirstThenEachSubFolderByName) {
    TemporaryFolder folder;
    const fs::path storage = folder.Path() / "Storage";
    WriteFile(storage / "b.json", "B");
    WriteFile(storage / "a.json", "A");
    // The name ends in ".tmp" and not in ".json", so this leftover must not show up as a chunk.
    WriteFile(storage / "a.json.tmp", "left over");
    WriteFile(storage / "z" / "c.json", "C");
    WriteFile(storage / "m" / "d.json", "D");
    // Listing goes one level down only: "m/deeper" and its file are missing from the expected
    // result.
    WriteFile(storage / "m" / "deeper" / "e.json", "E");
    // A directory whose name ends in the chunk extension has to be listed as an empty folder, not
    // opened as a file.
    fs::create_directories(storage / "folder.json");

    FileStoragePersistence persistence(storage, "json");
    const std::vector<IDataPersistence::ChunkFolder> expected = {
        {"", {{"a", "A"}, {"b", "B"}}},
        {"folder.json", {}},
        {"m", {{"d", "D"}}},
        {"z", {{"c", "C"}}},
    };
    EXPECT_EQ(persistence.GetChunks(), expected);
}

TEST(FileStoragePersistence, GetChunksCreatesAMissingFolder) {
    TemporaryFolder folder;
    FileStoragePersistence persistence(folder.Path() / "Storage", "json");
    // Even an empty store yields one entry, the top folder under the empty name.
    EXPECT_EQ(persistence.GetChunks(), (std::vector<IDataPersistence::ChunkFolder>{{"", {}}}));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "Storage"));
}

TEST(FileStoragePersistence, ClearChunksRemovesTheFolderAndToleratesItsAbsence) {
    TemporaryFolder folder;
    FileStoragePersistence persistence(folder.Path() / "Storage", "json");
    // This first call runs before the folder exists and must not throw.
    persistence.ClearChunks();
    persistence.SetChunks({{"a", "{}"}, {"g/b", "{}"}});
    EXPECT_EQ(FilesUnder(folder.Path() / "Storage").size(), 2u);
    persistence.ClearChunks();
    EXPECT_FALSE(fs::exists(folder.Path() / "Storage"));
}

TEST(FileStoragePersistence, LoadOfAMissingChunkIsFileNotFound) {
    TemporaryFolder folder;
    FileStoragePersistence persistence(folder.Path(), "json");
    EXPECT_THROW(persistence.LoadChunk("absent"), Engine::FileNotFoundException);
}

TEST(FileStoragePersistence, EveryOperationRefusesAKeyOutsideTheFolder) {
    TemporaryFolder folder;
    // The file really exists where "../outside" leads from Storage, so a refusal must come from
    // the key check and not from a missing file.
    WriteFile(folder.Path() / "outside.json", "{}");
    FileStoragePersistence persistence(folder.Path() / "Storage", "json");
    EXPECT_THROW(persistence.ChunkExists("../outside"), Engine::ArgumentException);
    EXPECT_THROW(persistence.LoadChunk("../outside"), Engine::ArgumentException);
    EXPECT_THROW(persistence.SaveChunk("../outside", "x"), Engine::ArgumentException);
    EXPECT_THROW(persistence.CreateChunk("../outside", "x"), Engine::ArgumentException);
    EXPECT_EQ(ReadFile(folder.Path() / "outside.json"), "{}");
}

TEST(ChunkKeyRule, AcceptsRelativePathsOfPlainNamesOnly) {
    struct Case {
        std::string key;
        bool isValidKey;
        bool isPlainName;
    };
    // A plain name is a key of a single segment, so "group/item" is the one case where the two
    // answers differ. Three dots are an ordinary name; only the segments "." and ".." are special.
    const std::vector<Case> cases = {
        {"game-state", true, true},
        {"data-version", true, true},
        {"group/item", true, false},
        {"a.b", true, true},
        {"...", true, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"../x", false, false},
        {"a/..", false, false},
        {"a/./b", false, false},
        {"/abs", false, false},
        {"a/", false, false},
        {"a//b", false, false},
        {"a\\b", false, false},
        {"..\\x", false, false},
        {std::string("a\0b", 3), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChunkKeyRule::Printable(c.key));
        EXPECT_EQ(ChunkKeyRule::IsValidKey(c.key), c.isValidKey);
        EXPECT_EQ(ChunkKeyRule::IsPlainName(c.key), c.isPlainName);
    }
}

TEST(ChunkKeyRule, TheErrorNamesTheKeyAndTheFault) {
    try {
        // The explicit length keeps the NUL inside the string. Built from the bare literal, the
        // key would end after "a", be valid, and run into FAIL.
        ChunkKeyRule::ValidateKey(std::string("a\0b", 3));
        FAIL() << "no exception";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "key");
        EXPECT_NE(e.Message().find("\"a\\x00b\""), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("NUL"), std::string::npos) << e.Message();
    }
}
