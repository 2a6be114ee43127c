/*
 * Pins how the store moves chunks between memory and disk. A chunk is cached under its key and
 * written to an indented JSON file of the same name under Storage; loading prefers the cached
 * object and falls back to the file. Snapshots gather those files into one JSON object, and
 * applying one replaces the folder's whole content and empties the cache, but only after the
 * snapshot has passed its checks. Every test builds its own StoreFixture, so neither files nor
 * cached chunks carry over between tests.
 */
#include "DataStorageTestSupport.h"

#include "engine/core/Exceptions.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace DataStorageTests;
using Kelmora::DataStorage::DataStorage;
using Engine::InvalidCastException;
using Kelmora::DataStorage::Versioning::DataVersionChunk;

TEST(DataStorage, SafeLoadOfAnAbsentKeyCreatesOnceThenHandsOutTheCachedObject) {
    StoreFixture f;
    bool isNew = false;
    auto first = f.store.SafeLoadChunk<SampleChunk>("sample", isNew);
    EXPECT_TRUE(isNew);
    // InitializeDefaults sets level to 7 while construction leaves it at 1, so 7 shows that it ran
    // for the new object.
    EXPECT_EQ(first->level, 7);
    EXPECT_EQ(first->defaultsCalls, 1);

    auto second = f.store.SafeLoadChunk<SampleChunk>("sample", isNew);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->defaultsCalls, 1);
    // Creating a chunk this way caches it but writes no file.
    EXPECT_FALSE(fs::exists(f.storage / "sample.json"));
}

TEST(DataStorage, CachedChunkCountsAsPresentWithoutAFileUntilClearStorage) {
    StoreFixture f;
    f.store.CacheChunk(std::make_shared<SampleChunk>());
    EXPECT_TRUE(f.store.HasChunk("sample"));
    EXPECT_TRUE(FilesUnder(f.storage).empty());

    // No file was ever written, so the chunk can only vanish from HasChunk if clearing also drops
    // the cache.
    f.store.ClearStorage();
    EXPECT_FALSE(f.store.HasChunk("sample"));
}

TEST(DataStorage, ChunkFilesAreIndentedJsonWithoutByteOrderMark) {
    StoreFixture f;
    f.store.SaveChunk(std::make_shared<DataVersionChunk>("1"));
    EXPECT_EQ(ReadFile(f.storage / "data-version.json"), "{\n  \"dataVersion\": \"1\"\n}");

    // With no version set the member is left out instead of being written as null. The shorter
    // text also replaces the earlier file completely.
    f.store.SaveChunk(std::make_shared<DataVersionChunk>());
    EXPECT_EQ(ReadFile(f.storage / "data-version.json"), "{}");

    auto sample = std::make_shared<SampleChunk>();
    // Non-ASCII text is written as plain UTF-8 and not escaped, and members keep the order of the
    // WriteJson calls.
    sample->name = "Кот";
    sample->items = {1, 2};
    f.store.SaveChunk(sample);
    EXPECT_EQ(ReadFile(f.storage / "sample.json"), "{\n"
                                                   "  \"level\": 1,\n"
                                                   "  \"name\": \"Кот\",\n"
                                                   "  \"items\": [\n"
                                                   "    1,\n"
                                                   "    2\n"
                                                   "  ],\n"
                                                   "  \"block\": {\n"
                                                   "    \"flag\": true,\n"
                                                   "    \"count\": 0\n"
                                                   "  }\n"
                                                   "}");
}

TEST(DataStorage, SaveChunkOfAKeyWithAFolderWritesIntoThatFolder) {
    StoreFixture f;
    f.store.SaveChunk(std::make_shared<KeyedChunk>("g/b", 3));
    EXPECT_EQ(ReadFile(f.storage / "g" / "b.json"), "{\n  \"value\": 3\n}");
}

TEST(DataStorage, WritesLeaveNoTemporaryFileBehind) {
    StoreFixture f;
    f.store.SaveChunk(std::make_shared<KeyedChunk>("a", 1));
    f.store.SaveChunk(std::make_shared<KeyedChunk>("a", 2));
    EXPECT_EQ(FilesUnder(f.storage),
              (std::map<std::string, std::string>{{"a.json", "{\n  \"value\": 2\n}"}}));
}

TEST(DataStorage, AFailedWriteLeavesThePreviousFile) {
    StoreFixture f;
    f.store.SaveChunk(std::make_shared<KeyedChunk>("a", 1));
    // A folder where the temporary file would go makes the write fail before the rename.
    fs::create_directories(f.storage / "a.json.tmp");

    EXPECT_THROW(f.store.SaveChunk(std::make_shared<KeyedChunk>("a", 2)), Engine::IOException);
    EXPECT_EQ(ReadFile(f.storage / "a.json"), "{\n  \"value\": 1\n}");
}

TEST(DataStorage, LoadChunkFillsANewObjectFromTheFileAndCachesIt) {
    StoreFixture f;
    WriteFile(f.storage / "sample.json",
              R"({"level": 4, "name": null, "items": [5], "block": {"count": 2}})");

    auto chunk = f.store.LoadChunk<SampleChunk>("sample");
    EXPECT_EQ(chunk->level, 4);
    EXPECT_EQ(chunk->name, std::nullopt);
    // Lists and objects are replaced whole, never merged into the constructed values.
    EXPECT_EQ(chunk->items, std::vector<int>{5});
    // The file gives no flag, so true is Block's own default; from_json fills only the members it
    // finds.
    EXPECT_EQ(chunk->block, (Block{true, 2}));
    EXPECT_EQ(chunk->defaultsCalls, 0);
    EXPECT_EQ(f.store.LoadChunk<SampleChunk>("sample"), chunk);
}

TEST(DataStorage, NullsInAFileLeaveTheConstructedValues) {
    StoreFixture f;
    WriteFile(f.storage / "sample.json",
              R"({"level": null, "items": null, "block": {"flag": null, "count": 1}})");

    auto chunk = f.store.LoadChunk<SampleChunk>("sample");
    EXPECT_EQ(chunk->level, 1);
    EXPECT_EQ(chunk->items, (std::vector<int>{9, 9}));
    // Block's from_json would throw on a null flag, because nlohmann json does not convert null to
    // bool. The nested null therefore has to be dropped before the conversion, which leaves flag
    // at true and sets count to 1.
    EXPECT_EQ(chunk->block, (Block{true, 1}));
}

TEST(DataStorage, LoadChunkWithoutCacheOrFileIsFileNotFound) {
    StoreFixture f;
    EXPECT_THROW(f.store.LoadChunk<SampleChunk>("sample"), Engine::FileNotFoundException);
    EXPECT_FALSE(f.store.HasChunk("sample"));
}

TEST(DataStorage, LoadChunkOfACachedChunkOfAnotherTypeIsAnInvalidCast) {
    StoreFixture f;
    // Both types return the key "sample", and the cache is looked up by key alone, so the mismatch
    // only shows when the cached object is cast.
    f.store.CacheChunk(std::make_shared<OtherSampleChunk>());
    try {
        f.store.LoadChunk<SampleChunk>("sample");
        FAIL() << "no exception";
    } catch (const InvalidCastException& e) {
        EXPECT_EQ(e.Message(), "The chunk cached under 'sample' is not of 'DataStorageTests.SampleChunk'.");
    }
}

TEST(DataStorage, ABadValueFailsTheLoadUnlessTheChunkAcceptsTheError) {
    StoreFixture f;
    const std::string text = R"({"level": "high", "items": [1, 2], "block": {"flag": 3}})";
    WriteFile(f.storage / "sample.json", text);
    WriteFile(f.storage / "tolerant.json", text);

    // A failed load caches nothing: the next load reads the file again.
    EXPECT_THROW(f.store.LoadChunk<SampleChunk>("sample"), Engine::JsonException);
    EXPECT_THROW(f.store.LoadChunk<SampleChunk>("sample"), Engine::JsonException);

    auto tolerant = f.store.LoadChunk<TolerantChunk>("tolerant");
    // Reading continues after an accepted error: level keeps its constructed 1, items is still
    // read, and block stays at its defaults because 3 is not a bool. The error is reported for the
    // top-level member block, not for flag inside it.
    EXPECT_EQ(tolerant->level, 1);
    EXPECT_EQ(tolerant->items, (std::vector<int>{1, 2}));
    EXPECT_EQ(tolerant->block, Block{});
    EXPECT_EQ(tolerant->askedFor, (std::vector<std::string>{"level", "block"}));
}

TEST(DataStorage, AFileThatIsNotAJsonObjectFailsTheLoad) {
    // Valid JSON is not enough: a list, a number and null are refused as well, since a chunk file
    // must hold an object.
    for (const std::string text : {"", "not json", "[1, 2]", "5", "null"}) {
        SCOPED_TRACE(text);
        StoreFixture f;
        WriteFile(f.storage / "sample.json", text);
        EXPECT_THROW(f.store.LoadChunk<SampleChunk>("sample"), Engine::JsonException);
    }
}

TEST(DataStorage, SaveAllWritesEveryCachedChunk) {
    StoreFixture f;
    f.store.CacheChunk(std::make_shared<KeyedChunk>("a", 1));
    f.store.CacheChunk(std::make_shared<KeyedChunk>("g/b", 2));
    // The second chunk with key "a" takes the place of the first in the cache, so a.json ends up
    // with 3 and not 1.
    f.store.CacheChunk(std::make_shared<KeyedChunk>("a", 3));
    f.store.SaveAll();
    EXPECT_EQ(FilesUnder(f.storage), (std::map<std::string, std::string>{
                                         {"a.json", "{\n  \"value\": 3\n}"},
                                         {"g/b.json", "{\n  \"value\": 2\n}"},
                                     }));
}

TEST(DataStorage, KeysThatLeaveTheFolderAreRefused) {
    StoreFixture f;
    // The key with a NUL is built with an explicit length of 3, since a plain literal would end at
    // the NUL and test just "a".
    for (const std::string& key :
         std::vector<std::string>{"../x", "/etc/x", "a\\b", "a//b", "", "a/../b", std::string("a\0b", 3)}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(f.store.HasChunk(key), Engine::ArgumentException);
        EXPECT_THROW(f.store.SafeLoadChunk<SampleChunk>(key), Engine::ArgumentException);
        EXPECT_THROW(f.store.SaveChunk(std::make_shared<KeyedChunk>(key, 1)), Engine::ArgumentException);
    }
    // From Storage, the key "../x" would lead to x.json in the parent folder, so that is where a
    // stray file would appear.
    EXPECT_FALSE(fs::exists(f.folder.Path() / "x.json"));
}

TEST(DataStorage, SnapshotOfATopFileAndAFolderFileAndItsReapplication) {
    StoreFixture f;
    WriteFile(f.storage / "a.json", "{\"x\": 1}");
    WriteFile(f.storage / "g" / "b.json", "{\"y\": [true]}");

    // A top file becomes a member named without .json; a folder becomes an object marked with
    // isDirectory, which comes first and is followed by the folder's files. The two flags say
    // whether to save the cache beforehand and whether to indent.
    const std::string expected = R"({"a":{"x":1},"g":{"isDirectory":true,"b":{"y":[true]}}})";
    EXPECT_EQ(f.store.TakeSnapshotJson(false, false), expected);
    EXPECT_EQ(f.store.TakeSnapshotJson(false, true), "{\n"
                                                     "  \"a\": {\n"
                                                     "    \"x\": 1\n"
                                                     "  },\n"
                                                     "  \"g\": {\n"
                                                     "    \"isDirectory\": true,\n"
                                                     "    \"b\": {\n"
                                                     "      \"y\": [\n"
                                                     "        true\n"
                                                     "      ]\n"
                                                     "    }\n"
                                                     "  }\n"
                                                     "}");

    // With the folder gone, what is found afterwards comes from the snapshot alone. Files are
    // written indented even though the snapshot text is compact.
    fs::remove_all(f.storage);
    f.store.ApplySnapshotJson(expected);
    EXPECT_EQ(FilesUnder(f.storage), (std::map<std::string, std::string>{
                                         {"a.json", "{\n  \"x\": 1\n}"},
                                         {"g/b.json", "{\n  \"y\": [\n    true\n  ]\n}"},
                                     }));
}

TEST(DataStorage, SnapshotsSkipOtherFilesAndDeeperFoldersWhichApplyAndClearRemove) {
    StoreFixture f;
    WriteFile(f.storage / "a.json", "{}");
    WriteFile(f.storage / "x.txt", "text");
    WriteFile(f.storage / "upper.JSON", "{}");
    WriteFile(f.storage / "g" / "h" / "deep.json", "{}");

    // Only files ending in lower-case .json directly in Storage or one folder down are taken. The
    // folder g still appears, although its one file lies too deep at g/h/deep.json.
    EXPECT_EQ(f.store.TakeSnapshotJson(false, false), R"({"a":{},"g":{"isDirectory":true}})");

    f.store.ApplySnapshotJson(R"({"a":{}})");
    // Applying replaces the whole folder, so files that a snapshot never recorded, such as x.txt,
    // are lost.
    EXPECT_EQ(FilesUnder(f.storage), (std::map<std::string, std::string>{{"a.json", "{}"}}));

    WriteFile(f.storage / "x.txt", "text");
    f.store.ClearStorage();
    EXPECT_FALSE(fs::exists(f.storage));
}

TEST(DataStorage, TakeSnapshotSeesTheFilesAndWritesTheCacheOnlyWhenAsked) {
    StoreFixture f;
    f.store.CacheChunk(std::make_shared<KeyedChunk>("fresh", 5));
    // The cached chunk has no file yet, so it is absent until the first argument is true and the
    // cache is saved before the files are read.
    EXPECT_EQ(f.store.TakeSnapshotJson(false, false), "{}");
    EXPECT_EQ(f.store.TakeSnapshotJson(true, false), R"({"fresh":{"value":5}})");
}

TEST(DataStorage, TakeSnapshotFailsOnAFileThatIsNotAJsonObject) {
    StoreFixture f;
    WriteFile(f.storage / "a.json", "[1]");
    EXPECT_THROW(f.store.TakeSnapshot(false), Engine::JsonException);
    WriteFile(f.storage / "a.json", "{broken");
    EXPECT_THROW(f.store.TakeSnapshot(false), Engine::JsonException);
}

TEST(DataStorage, TakeSnapshotFailsWhenAFileAndAFolderShareAName) {
    StoreFixture f;
    WriteFile(f.storage / "g.json", "{}");
    WriteFile(f.storage / "g" / "b.json", "{}");
    // Both g.json and the folder g would need the member "g", so the snapshot fails instead of
    // dropping one.
    EXPECT_THROW(f.store.TakeSnapshot(false), Engine::ArgumentException);
}

TEST(DataStorage, ApplySnapshotTreatsAnyIsDirectoryMemberAsAFolderAndNullAsAnEmptyFile) {
    StoreFixture f;
    // The presence of isDirectory decides, not its value, so g becomes a folder despite the false.
    f.store.ApplySnapshotJson(R"({"g":{"isDirectory":false,"b":{"v":1}},"n":null,"e":{}})");
    EXPECT_EQ(FilesUnder(f.storage), (std::map<std::string, std::string>{
                                         {"e.json", "{}"},
                                         {"g/b.json", "{\n  \"v\": 1\n}"},
                                         {"n.json", ""},
                                     }));
}

TEST(DataStorage, ApplySnapshotReplacesEveryFileAndEmptiesTheCache) {
    StoreFixture f;
    auto cached = std::make_shared<KeyedChunk>("old", 1);
    f.store.SaveChunk(cached);
    f.store.SaveChunk(std::make_shared<KeyedChunk>("g/old", 1));

    f.store.ApplySnapshotJson(R"({"keyed":{"value":8}})");
    EXPECT_EQ(FilesUnder(f.storage),
              (std::map<std::string, std::string>{{"keyed.json", "{\n  \"value\": 8\n}"}}));
    // SaveChunk had also cached this chunk, so the check fails if either its file or its cache
    // entry survives.
    EXPECT_FALSE(f.store.HasChunk("old"));
    EXPECT_EQ(f.store.LoadChunk<KeyedChunk>("keyed")->value, 8);
}

TEST(DataStorage, ASnapshotWithAnUnsafeMemberNameIsRefusedAndDestroysNothing) {
    const std::vector<std::string> snapshots = {
        R"({"ok":{},"../x":{"v":1}})",
        R"({"..":{}})",
        R"({".":{}})",
        R"({"":{}})",
        R"({"/tmp/x":{}})",
        R"({"a\\b":{}})",
        R"({"a/b":{}})",
        R"({"a\u0000b":{}})",
        R"({"g":{"isDirectory":true,"../x":{}}})",
        R"({"..":{"isDirectory":true,"b":{}}})",
        R"({"g":{"isDirectory":true,"b/c":{}}})",
        R"({"g":{"isDirectory":true,"":{}}})",
    };
    for (const std::string& text : snapshots) {
        SCOPED_TRACE(text);
        StoreFixture f;
        auto cached = std::make_shared<KeyedChunk>("a", 1);
        f.store.SaveChunk(cached);
        f.store.SaveChunk(std::make_shared<KeyedChunk>("g/b", 2));
        // Listing the parent of Storage also catches a file written outside the store's folder.
        const auto before = FilesUnder(f.folder.Path());

        // In the first snapshot a good member precedes the bad one, so all names must be checked
        // before a file is touched.
        EXPECT_THROW(f.store.ApplySnapshotJson(text), Engine::ArgumentException);
        EXPECT_EQ(FilesUnder(f.folder.Path()), before);
        // Getting the same object back shows that the cache was kept too.
        EXPECT_EQ(f.store.LoadChunk<KeyedChunk>("a"), cached);
    }
}

TEST(DataStorage, TheRefusalNamesTheMember) {
    StoreFixture f;
    try {
        f.store.ApplySnapshotJson(R"({"../x":{"v":1}})");
        FAIL() << "no exception";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_NE(e.Message().find("\"../x\""), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("Nothing was changed"), std::string::npos) << e.Message();
    }
}

TEST(DataStorage, AMalformedSnapshotIsRefusedAndDestroysNothing) {
    // A member that is a number, a list or a text is a JSON error, whereas a bad member name is an
    // argument error.
    for (const std::string text : {"", "{", "[]", R"({"a":5})", R"({"a":[1]})", R"({"a":"text"})"}) {
        SCOPED_TRACE(text);
        StoreFixture f;
        f.store.SaveChunk(std::make_shared<KeyedChunk>("a", 1));
        const auto before = FilesUnder(f.storage);
        EXPECT_THROW(f.store.ApplySnapshotJson(text), Engine::JsonException);
        EXPECT_EQ(FilesUnder(f.storage), before);
    }
}

TEST(DataStorage, CacheChunkOfNullIsAnArgumentError) {
    StoreFixture f;
    EXPECT_THROW(f.store.CacheChunk(nullptr), Engine::ArgumentNullException);
    EXPECT_THROW(f.store.SaveChunk(nullptr), Engine::ArgumentNullException);
}

TEST(DataStorage, AValueThatCannotBeWrittenFailsTheSaveUnlessTheChunkAcceptsTheError) {
    StoreFixture f;
    auto sample = std::make_shared<SampleChunk>();
    f.store.SaveChunk(sample);
    const std::string before = ReadFile(f.storage / "sample.json");
    // The byte FF never occurs in UTF-8, so this name cannot be turned into JSON text.
    sample->name = "\xFF not UTF-8";
    EXPECT_THROW(f.store.SaveChunk(sample), Engine::JsonException);
    EXPECT_EQ(ReadFile(f.storage / "sample.json"), before);

    auto tolerant = std::make_shared<TolerantChunk>();
    tolerant->name = "\xFF not UTF-8";
    f.store.SaveChunk(tolerant);
    EXPECT_EQ(tolerant->askedFor, std::vector<std::string>{"name"});
    // The refused member is left out and the rest is still written, so the file parses as JSON.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(f.storage / "tolerant.json")).contains("name"), false);
}
