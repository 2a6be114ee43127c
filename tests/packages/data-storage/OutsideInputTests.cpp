// Snapshots and chunk files come from outside (a backend reply, the debug console, a damaged disk): each
// bad one is refused with a clear error and leaves every stored file as it was.

#include "DataStorageTestSupport.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace DataStorageTests;

namespace {

// Wraps the inner text in the given number of arrays: Nested(2) gives "[[1]]".
std::string Nested(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// A store holding a.json and g/b.json, with "a" cached.
struct FilledStore : StoreFixture {
    std::shared_ptr<KeyedChunk> cached = std::make_shared<KeyedChunk>("a", 1);
    std::map<std::string, std::string> before;

    FilledStore() {
        store.SaveChunk(cached);
        store.SaveChunk(std::make_shared<KeyedChunk>("g/b", 2));
        // Taken after both saves, so it is the state that a refused snapshot has to leave behind.
        before = FilesUnder(folder.Path());
    }
    void ExpectUnchanged() {
        EXPECT_EQ(FilesUnder(folder.Path()), before);
        // Compares pointers, not contents: the refusal must also keep the cached object, and an
        // equal chunk reloaded from disk would fail here.
        EXPECT_EQ(store.LoadChunk<KeyedChunk>("a"), cached);
    }
};

TEST(SnapshotRefusal, TargetsThatCannotAllBeWrittenAreRefusedBeforeAnythingIsDeleted) {
    // A chunk name needs room for ".json" and ".tmp" as well: 247 + 5 + 4 = 256 characters, one
    // above the usual limit of 255 for a file name. The folder name below gets no suffix, so it
    // takes 256 characters of its own to be too long.
    const std::string longName(247, 'n');
    const std::string longFolder(256, 'f');
    const std::vector<std::string> snapshots = {
        // A chunk file and a folder of one name, either order.
        R"({"x":{},"x.json":{"isDirectory":true,"b":{}}})",
        R"({"x.json":{"isDirectory":true,"b":{}},"x":{}})",
        // A folder where the writer puts a chunk's temporary file.
        R"({"a":{},"a.json.tmp":{"isDirectory":true,"b":{}}})",
        R"({"a.json.tmp":{"isDirectory":true,"b":{}},"a":{"v":1}})",
        // Too long with the extension and the temporary suffix.
        "{\"" + longName + "\":{}}",
        R"({"g":{"isDirectory":true,")" + longName + "\":{}}}",
        "{\"" + longFolder + "\":{\"isDirectory\":true,\"b\":{}}}",
    };
    for (const std::string& text : snapshots) {
        SCOPED_TRACE(text.substr(0, 60));
        // Each text gets a fresh store, so damage done by one case cannot hide in the baseline of
        // the next.
        FilledStore f;
        // These texts are well-formed JSON and are refused for the paths they would need, hence an
        // argument error and not a JSON error.
        EXPECT_THROW(f.store.ApplySnapshotJson(text), Engine::ArgumentException);
        f.ExpectUnchanged();
    }
}

TEST(SnapshotRefusal, TheRefusalNamesTheChunkAndTheClash) {
    StoreFixture f;
    try {
        f.store.ApplySnapshotJson(R"({"a":{},"a.json.tmp":{"isDirectory":true,"b":{}}})");
        FAIL() << "no exception";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_NE(e.Message().find("folder \"a.json.tmp\" is also the temporary file of the chunk \"a\""),
                  std::string::npos)
            << e.Message();
        EXPECT_NE(e.Message().find("nothing was changed"), std::string::npos) << e.Message();
    }
}

TEST(SnapshotRefusal, NamesJustShortEnoughStillApply) {
    StoreFixture f;
    // The longest name that fits: 246 + 5 + 4 = 255. The folder "x.jsonx" merely begins like the
    // file x.json of the chunk "x", so it is no clash.
    const std::string name(246, 'n');
    f.store.ApplySnapshotJson("{\"" + name + "\":{\"v\":1},\"x\":{},\"x.jsonx\":{\"isDirectory\":true,\"b\":{}}}");
    // The long-named chunk, x.json and x.jsonx/b.json.
    EXPECT_EQ(FilesUnder(f.storage).size(), 3u);
}

TEST(SnapshotRefusal, DeepNestingIsRefusedWhenParsedAndDestroysNothing) {
    // The depth limit lies between the 200 levels refused here and the 120 accepted below. The
    // deep part sits in a top-level chunk, in a chunk inside a folder, and in a text that is not
    // an object at all.
    const std::vector<std::string> snapshots = {
        R"({"a":{"deep":)" + Nested(6900) + "}}",
        R"({"g":{"isDirectory":true,"b":{"deep":)" + Nested(200) + "}}}",
        Nested(6900),
    };
    for (const std::string& text : snapshots) {
        SCOPED_TRACE(text.size());
        FilledStore f;
        EXPECT_THROW(f.store.ApplySnapshotJson(text), Engine::JsonException);
        f.ExpectUnchanged();
    }
    StoreFixture f;
    f.store.ApplySnapshotJson(R"({"a":{"deep":)" + Nested(120) + "}}");
    // Reading the value back shows that an accepted depth can also be read again in a later
    // snapshot.
    EXPECT_EQ(f.store.TakeSnapshot(false).Values()["a"]["deep"].dump(), Nested(120));
}

TEST(SnapshotRefusal, ADeeplyNestedChunkFileFailsTheSnapshotAndTheLoadCleanly) {
    StoreFixture f;
    // Written straight to disk, past the checks of ApplySnapshotJson, as a damaged file would be.
    WriteFile(f.storage / "sample.json", R"({"items":)" + Nested(6900) + "}");
    EXPECT_THROW(f.store.TakeSnapshotJson(false, false), Engine::JsonException);
    EXPECT_THROW(f.store.LoadChunk<SampleChunk>("sample"), Engine::JsonException);
    WriteFile(f.storage / "tolerant.json", R"({"items":)" + Nested(6900) + "}");
    // The same content under a chunk type that tolerates errors gives a usable chunk with the
    // items 9 and 9 instead of an exception.
    EXPECT_EQ(f.store.LoadChunk<TolerantChunk>("tolerant")->items, (std::vector<int>{9, 9}));
}

TEST(SnapshotRefusal, AFolderMemberThatIsNotAnObjectIsRefused) {
    // In the last text a good member comes before the bad one, so the store must check the whole
    // folder before it writes anything.
    for (const std::string text : {R"({"g":{"isDirectory":true,"x":5}})", R"({"g":{"isDirectory":true,"x":null}})",
                                   R"({"g":{"isDirectory":true,"ok":{},"x":[1]}})"}) {
        SCOPED_TRACE(text);
        FilledStore f;
        EXPECT_THROW(f.store.ApplySnapshotJson(text), Engine::JsonException);
        f.ExpectUnchanged();
    }
}

TEST(SnapshotRefusal, AnEmptyChunkFileIsANullMemberOfTheNextSnapshot) {
    StoreFixture f;
    // A null member is stored as an empty file, and an empty file is read back as null.
    f.store.ApplySnapshotJson(R"({"sample":null,"e":{},"g":{"isDirectory":true,"b":{"v":1}}})");
    EXPECT_EQ(ReadFile(f.storage / "sample.json"), "");
    const std::string taken = f.store.TakeSnapshotJson(false, false);
    // The order differs from the text applied above: top-level chunks come first, sorted by name,
    // then the folders. Applying this result again gives the same text.
    EXPECT_EQ(taken, R"({"e":{},"sample":null,"g":{"isDirectory":true,"b":{"v":1}}})");
    // And the round trip holds.
    f.store.ApplySnapshotJson(taken);
    EXPECT_EQ(f.store.TakeSnapshotJson(false, false), taken);
}

// A chunk with an 8-bit and an unsigned member beside the int one.
class NumbersChunk : public SampleChunk {
public:
    std::string ContractKey() const override { return "numbers"; }
    void ReadJson(Kelmora::DataStorage::Serialization::JsonMemberReader& reader) override {
        // The base class reads its own members first; without this call "level" would never be
        // checked.
        SampleChunk::ReadJson(reader);
        reader.Read("small", small);
        reader.Read("count", count);
        reader.Read("wide", wide);
        reader.Read("maybe", maybe);
    }
    // Notes the member that failed. Returning true lets reading go on with the member unchanged,
    // while false lets the JsonException reach the caller.
    bool HandleSerializationError(const Kelmora::DataStorage::Serialization::ErrorContext& context) const override {
        refused.push_back(context.Member());
        return tolerant;
    }

    std::uint8_t small = 5;
    std::uint32_t count = 6;
    std::int64_t wide = 7;
    std::optional<short> maybe;
    bool tolerant = true;
    // Mutable because the error handler that fills it is const.
    mutable std::vector<std::string> refused;
};

TEST(ChunkNumbers, AValueThatDoesNotFitAnIntegerMemberIsAMemberError) {
    struct Case {
        const char* text;
        const char* member; // null: accepted
    };
    // The first value is 2^32 + 1, which cut to 32 bits would be 1, the very value "level" starts
    // with; only the list of refused members reveals such a wrap. A fraction is refused (2.9) but
    // a whole number written as a decimal is not (3.0). 9.3e18 lies above the 64-bit maximum of
    // about 9.22e18, while -9.2e18 still fits.
    const Case cases[] = {
        {R"({"level": 4294967297})", "level"},
        {R"({"level": 2147483648})", "level"},
        {R"({"level": -2147483649})", "level"},
        {R"({"level": 2.9})", "level"},
        {R"({"level": 1e10})", "level"},
        {R"({"level": -1e300})", "level"},
        {R"({"small": 300})", "small"},
        {R"({"small": -1})", "small"},
        {R"({"count": -1})", "count"},
        {R"({"count": 4294967296})", "count"},
        {R"({"wide": 9223372036854775808})", "wide"},
        {R"({"wide": 9.3e18})", "wide"},
        {R"({"maybe": 40000})", "maybe"},
        {R"({"level": 2147483647, "small": 255, "count": 4294967295, "wide": -9223372036854775808})", nullptr},
        {R"({"level": -2147483648, "small": 0, "count": 0, "wide": 9223372036854775807, "maybe": -32768})",
         nullptr},
        {R"({"level": 3.0, "wide": -9.2e18})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NumbersChunk chunk;
        Kelmora::DataStorage::Serialization::JsonSerializer serializer(
            Kelmora::DataStorage::DataStorage::CreateSerializerSettings());
        serializer.PopulateObject(c.text, chunk);
        if (c.member == nullptr) {
            EXPECT_TRUE(chunk.refused.empty());
            continue;
        }
        // Exactly one error for the bad member, with no repeats and none for its neighbours.
        EXPECT_EQ(chunk.refused, std::vector<std::string>{c.member});
        // A refused value leaves the member as it was.
        EXPECT_EQ(chunk.level, 1);
        EXPECT_EQ(chunk.small, 5);
        EXPECT_EQ(chunk.count, 6u);
        EXPECT_EQ(chunk.wide, 7);
        EXPECT_FALSE(chunk.maybe.has_value());

        // Second pass over the same text with a chunk that does not swallow the error, to check
        // the message the caller gets.
        NumbersChunk strict;
        strict.tolerant = false;
        try {
            serializer.PopulateObject(c.text, strict);
            // Does not leave the function, unlike FAIL, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::JsonException& e) {
            EXPECT_NE(e.Message().find(std::string("member '") + c.member + "'"), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find("does not fit"), std::string::npos) << e.Message();
        }
    }
}

} // namespace
