/*
 * Checks typed storage that keeps one object as JSON in a file named after its type, behind a
 * length prefix. Saving turns the object into text, writes it by way of a temporary file and
 * raises an event; loading reads the prefix, then that many bytes, and parses them. The tests fix
 * the exact bytes on disk, since a change there would make stored files unreadable, and tell
 * damage to the framing from bad JSON by the exception type. A fixture supplies a fresh folder and
 * captures log lines, while the save and clear events are shared by storage objects of one type.
 */
#include "packages/common/Runtime/Storage/PersistentStorage.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/ILogHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace StorageTestTypes {

struct OneMember {
    int a = 0;
    // Needed to compare the optional that LoadData returns with an expected object directly.
    bool operator==(const OneMember&) const = default;
};
inline void to_json(nlohmann::ordered_json& json, const OneMember& value) {
    json = nlohmann::ordered_json::object();
    json["a"] = value.a;
}
inline void from_json(const nlohmann::ordered_json& json, OneMember& value) {
    // Throws when the member is absent, which lets the damage test tell an empty object from a
    // stored one. Text and Profile fall back to defaults instead.
    value.a = json.at("a").get<int>();
}

struct Text {
    std::string a;
};
inline void to_json(nlohmann::ordered_json& json, const Text& value) {
    json = nlohmann::ordered_json::object();
    json["a"] = value.a;
}
inline void from_json(const nlohmann::ordered_json& json, Text& value) {
    value.a = json.value("a", std::string());
}

// Members go to disk in declared order, not in name order.
struct Profile {
    std::string zone;
    int level = 0;
    std::optional<std::string> note;
    bool operator==(const Profile&) const = default;
};
inline void to_json(nlohmann::ordered_json& json, const Profile& value) {
    json = nlohmann::ordered_json::object();
    json["zone"] = value.zone;
    json["level"] = value.level;
    // An absent note is written as an explicit null rather than left out. Both branches are
    // wrapped because the conditional operator needs a common type.
    json["note"] = value.note ? nlohmann::ordered_json(*value.note) : nlohmann::ordered_json(nullptr);
}
inline void from_json(const nlohmann::ordered_json& json, Profile& value) {
    value.zone = json.value("zone", std::string());
    value.level = json.value("level", 0);
    // A missing member and a stored null both become an empty optional, so the lookup has to tell
    // them apart from a string before converting.
    const auto note = json.find("note");
    value.note =
        note != json.end() && !note->is_null() ? std::optional(note->get<std::string>()) : std::nullopt;
}

struct Inner {
    int a = 0;
};
inline void to_json(nlohmann::ordered_json& json, const Inner& value) {
    // The library turns a braced list of pairs that start with a string into an object, so this
    // gives {"a":...} rather than an array.
    json = {{"a", value.a}};
}
inline void from_json(const nlohmann::ordered_json& json, Inner& value) {
    value.a = json.at("a").get<int>();
}

} // namespace StorageTestTypes

// The file name uses the part after the last dot or plus sign: Kelmora.Tests.OneMember gives
// data_OneMember.dat, and Kelmora.Tests.Outer+Inner gives data_Inner.dat.
ENGINE_TYPE_NAME(StorageTestTypes::OneMember, "Kelmora.Tests.OneMember")
ENGINE_TYPE_NAME(StorageTestTypes::Text, "Kelmora.Tests.Text")
ENGINE_TYPE_NAME(StorageTestTypes::Profile, "Kelmora.Tests.Profile")
ENGINE_TYPE_NAME(StorageTestTypes::Inner, "Kelmora.Tests.Outer+Inner")

namespace {

using Kelmora::Common::Storage::LengthPrefixedFile;
using Kelmora::Common::Storage::PersistentStorage;
using namespace StorageTestTypes;

using Bytes = std::vector<unsigned char>;

// Formats a message as it arrives and stores the finished text, so tests compare what a reader of
// the log would see. Logged exceptions are not recorded.
class LogCapture : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType logType, const Engine::Object*, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override {
        lines.push_back({logType, Engine::FormatArgs(format, args)});
    }
    void LogException(std::exception_ptr, const Engine::Object*) override {}

    struct Line {
        Engine::LogType type;
        std::string text;
    };
    std::vector<Line> lines;
};

class PersistentStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("kelmora-storage-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        log = std::make_shared<LogCapture>();
        // The handler applies to the whole process, so TearDown has to reset it or later tests
        // would log into this capture.
        Engine::Debug::SetLogHandler(log);
    }
    void TearDown() override {
        Engine::Debug::ResetLogHandler();
        std::filesystem::remove_all(folder);
    }

    // Binary mode and stream buffer iterators pass bytes through unchanged, including whitespace.
    // A file that can't be opened reads as empty.
    static Bytes ReadBytes(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
        // Truncates first, so a shorter case leaves no bytes of the longer one before it.
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A literal passed here ends at its first zero byte, so data that contains one has to be
    // written as a byte list.
    static Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

    std::filesystem::path folder;
    std::shared_ptr<LogCapture> log;
};

TEST_F(PersistentStorageTest, SavesTheExampleBytesAndLoadsThemBack) {
    PersistentStorage<OneMember> storage(folder);
    EXPECT_EQ(storage.File(), std::filesystem::absolute(folder) / "data_OneMember.dat");

    storage.SaveData(OneMember{1});
    // The leading 0x07 is the byte count of {"a":1}, whose seven bytes follow it.
    EXPECT_EQ(ReadBytes(storage.File()), (Bytes{0x07, 0x7B, 0x22, 0x61, 0x22, 0x3A, 0x31, 0x7D}));
    EXPECT_EQ(storage.LoadData(), OneMember{1});
    // The temporary file must be gone once the save has finished.
    EXPECT_FALSE(std::filesystem::exists(LengthPrefixedFile::TemporaryPath(storage.File())));
}

TEST_F(PersistentStorageTest, MembersAreWrittenInDeclaredOrderWithNullsKept) {
    PersistentStorage<Profile> storage(folder);
    const Profile profile{"Арена", 3, std::nullopt};
    storage.SaveData(profile);

    const std::string text = R"({"zone":"Арена","level":3,"note":null})";
    // One prefix byte is enough because the text is 43 bytes long, below the limit of 128. The
    // Cyrillic letters count as two bytes each, so the size is in bytes, not characters.
    Bytes expected{static_cast<unsigned char>(text.size())};
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(ReadBytes(storage.File()), expected) << "compact UTF-8 JSON behind its byte count";
    EXPECT_EQ(storage.LoadData(), profile);
}

TEST(LengthPrefixedFile, PrefixCarriesSevenBitsPerByteLeastSignificantFirst) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The high bit of a prefix byte says that another follows. For 200 the low seven bits are 72,
    // or 0x48, which becomes 0xC8 with that bit set; the remaining 200 >> 7 = 1 gives 0x01. At
    // 16384, which is 2 to the 14th, two bytes no longer suffice.
    const std::vector<Case> cases{{0, {0x00}},
                                  {7, {0x07}},
                                  {127, {0x7F}},
                                  {128, {0x80, 0x01}},
                                  {200, {0xC8, 0x01}},
                                  {16383, {0xFF, 0x7F}},
                                  {16384, {0x80, 0x80, 0x01}}};
    for (const Case& testCase : cases) {
        const std::string encoded = LengthPrefixedFile::Encode(std::string(testCase.length, 'x'));
        // Takes as many bytes as the expected prefix has. The size check after it catches a prefix
        // that is longer than expected.
        const Bytes prefix(encoded.begin(),
                           encoded.begin() + static_cast<std::ptrdiff_t>(testCase.prefix.size()));
        EXPECT_EQ(prefix, testCase.prefix) << "length " << testCase.length;
        EXPECT_EQ(encoded.size(), testCase.prefix.size() + testCase.length) << "length " << testCase.length;
    }
}

TEST_F(PersistentStorageTest, TextsOf127And128BytesGetOneAndTwoBytePrefixes) {
    PersistentStorage<Text> storage(folder);
    // {"a":""} is 8 bytes.
    struct Case {
        std::size_t textLength;
        Bytes prefix;
    };
    for (const Case& testCase : {Case{127, {0x7F}}, Case{128, {0x80, 0x01}}, Case{200, {0xC8, 0x01}}}) {
        // Subtracting the 8 bytes of JSON around the value makes the whole text hit the wanted
        // length: 127 - 8 = 119 letters for the longest text with a one-byte prefix.
        const std::string value(testCase.textLength - 8, 'v');
        storage.SaveData(Text{value});
        const Bytes bytes = ReadBytes(storage.File());
        ASSERT_EQ(bytes.size(), testCase.prefix.size() + testCase.textLength);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(testCase.prefix.size())),
                  testCase.prefix);
        EXPECT_EQ(storage.LoadData()->a, value);
    }
}

TEST_F(PersistentStorageTest, BytesAfterTheTextAreIgnored) {
    PersistentStorage<OneMember> storage(folder);
    // The prefix covers the seven bytes of {"a":5}. The three bytes behind them are not JSON and
    // would break parsing if the reader took the whole file.
    WriteBytes(storage.File(), {0x07, 0x7B, 0x22, 0x61, 0x22, 0x3A, 0x35, 0x7D, 0xFF, 0x00, 0x42});
    EXPECT_EQ(storage.LoadData(), OneMember{5});
}

TEST_F(PersistentStorageTest, MissingFileLogsItsPathAndGivesNoObject) {
    // Neither the file nor its folder exists. This is a normal first start, so it gives a plain
    // log line rather than a warning or an exception.
    PersistentStorage<OneMember> storage(folder / "never-created");
    EXPECT_EQ(storage.LoadData(), std::nullopt);
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0].type, Engine::LogType::Log);
    EXPECT_EQ(log->lines[0].text, "No file " + storage.File().string());
    EXPECT_FALSE(std::filesystem::exists(folder / "never-created")) << "loading creates nothing";
}

TEST_F(PersistentStorageTest, StoredNullGivesNoObject) {
    PersistentStorage<OneMember> storage(folder);
    // A valid file of four text bytes. It gives no object like a missing file does, but logs
    // nothing, because the file was found.
    WriteBytes(storage.File(), ToBytes("\x04null"));
    EXPECT_EQ(storage.LoadData(), std::nullopt);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(PersistentStorageTest, SaveCreatesMissingFolders) {
    // Both levels are missing, so the save has to create the parent folder as well as the folder
    // itself.
    PersistentStorage<OneMember> storage(folder / "a" / "b");
    storage.SaveData(OneMember{2});
    EXPECT_EQ(storage.LoadData(), OneMember{2});
}

TEST_F(PersistentStorageTest, NestedTypeUsesItsOwnSimpleName) {
    EXPECT_EQ(PersistentStorage<Inner>::FileName(), "data_Inner.dat");
    EXPECT_EQ(PersistentStorage<Profile>::FileName(), "data_Profile.dat");
}

TEST_F(PersistentStorageTest, DamagedFilesFailClearlyAndAreLeftAsTheyAre) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool jsonError;
    };
    // The flag tells the layers apart: a prefix that can't be read or satisfied is an IOException,
    // while text that was read in full but can't be used is a JsonException. The huge length
    // decodes to 2147483647 with two bytes behind it, so the reader has to refuse it as more than
    // the file holds.
    const std::vector<Case> cases{
        {"empty file", {}, false},
        {"prefix cut short", {0x80}, false},
        {"prefix of six bytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 0x7B, 0x7D}, false},
        {"prefix beyond 32 bits", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x7B, 0x7D}, false},
        {"huge length in a small file", {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x7B, 0x7D}, false},
        {"length beyond the file", {0x10, 0x7B, 0x7D}, false},
        {"text that is not JSON", {0x02, 0x7B, 0x78}, true},
        {"JSON of another shape", ToBytes("\x07{\"a\":[]}"), true},
        {"JSON without the member", ToBytes("\x02{}"), true},
    };
    PersistentStorage<OneMember> storage(folder);
    for (const Case& testCase : cases) {
        WriteBytes(storage.File(), testCase.bytes);
        if (testCase.jsonError) {
            EXPECT_THROW((void)storage.LoadData(), Engine::JsonException) << testCase.what;
        } else {
            EXPECT_THROW((void)storage.LoadData(), Engine::IOException) << testCase.what;
        }
        // A failed load must not repair, truncate or delete the file, so its contents can still be
        // examined.
        EXPECT_EQ(ReadBytes(storage.File()), testCase.bytes) << testCase.what;
    }
}

TEST_F(PersistentStorageTest, AFileHoldingOnlyTheEmptyTextReadsAsNoObject) {
    PersistentStorage<OneMember> storage(folder);
    // A length of zero means an empty text. In the second case the braces lie behind that text, so
    // they are ignored and not read as an empty object.
    for (const Bytes& bytes : {Bytes{0x00}, Bytes{0x00, 0x7B, 0x7D}}) {
        WriteBytes(storage.File(), bytes);
        std::optional<OneMember> loaded;
        EXPECT_NO_THROW(loaded = storage.LoadData());
        EXPECT_FALSE(loaded.has_value()) << "the type's default, as for the JSON null";
        EXPECT_EQ(ReadBytes(storage.File()), bytes) << "left as it is";
    }
}

TEST_F(PersistentStorageTest, DamagedFileErrorNamesTheFile) {
    PersistentStorage<OneMember> storage(folder);
    // The prefix promises 16 bytes and only one follows.
    WriteBytes(storage.File(), {0x10, 0x7B});
    try {
        (void)storage.LoadData();
        FAIL() << "expected an IOException";
    } catch (const Engine::IOException& error) {
        EXPECT_NE(error.Message().find(storage.File().string()), std::string::npos) << error.Message();
    }
}

TEST_F(PersistentStorageTest, SaveThatCannotSerialiseLeavesTheStoredFileAndRaisesNothing) {
    PersistentStorage<Text> storage(folder);
    storage.SaveData(Text{"kept"});
    // Taken after a good save, so the comparison below shows whether the failed one touched the
    // file.
    const Bytes before = ReadBytes(storage.File());
    int saved = 0;
    auto subscription = PersistentStorage<Text>::OnDataSaved().Subscribe([&saved](const Text&) { ++saved; });

    // The bytes 0xFF and 0xFE never occur in UTF-8, so turning the text into JSON fails. That has
    // to happen before the stored file is replaced and before the event is raised.
    EXPECT_THROW(storage.SaveData(Text{"\xFF\xFE not UTF-8"}), Engine::JsonException);
    EXPECT_EQ(ReadBytes(storage.File()), before);
    EXPECT_EQ(saved, 0);
}

TEST_F(PersistentStorageTest, SaveThatCannotReplaceTheFileLeavesNoTemporaryFile) {
    PersistentStorage<OneMember> storage(folder);
    // Puts a folder that isn't empty where the file belongs, so the finished temporary file can't
    // be moved into place.
    std::filesystem::create_directories(storage.File() / "occupied");

    EXPECT_THROW(storage.SaveData(OneMember{1}), Engine::IOException);
    EXPECT_TRUE(std::filesystem::is_directory(storage.File() / "occupied"));
    // The temporary file has to be removed on the failure path too, not only after a successful
    // move.
    EXPECT_FALSE(std::filesystem::exists(LengthPrefixedFile::TemporaryPath(storage.File())));
}

TEST_F(PersistentStorageTest, LeftoverTemporaryFileIsReplacedByTheNextSave) {
    PersistentStorage<OneMember> storage(folder);
    storage.SaveData(OneMember{1});
    // Stands for a save that was interrupted: the prefix promises five bytes and one is there. The
    // next save must write over it and not append or refuse.
    WriteBytes(LengthPrefixedFile::TemporaryPath(storage.File()), {0x05, 0x01});

    storage.SaveData(OneMember{2});
    EXPECT_EQ(storage.LoadData(), OneMember{2});
    EXPECT_FALSE(std::filesystem::exists(LengthPrefixedFile::TemporaryPath(storage.File())));
}

TEST_F(PersistentStorageTest, StorageObjectsOfOneTypeShareTheFileAndTheEvents) {
    // Both objects are built on the same folder and type, so they work on the same file without
    // knowing of each other.
    PersistentStorage<OneMember> first(folder);
    PersistentStorage<OneMember> second(folder);
    std::vector<int> savedThroughFirst;
    std::vector<int> savedThroughSecond;
    auto a =
        first.OnDataSaved().Subscribe([&](const OneMember& data) { savedThroughFirst.push_back(data.a); });
    auto b =
        second.OnDataSaved().Subscribe([&](const OneMember& data) { savedThroughSecond.push_back(data.a); });

    second.SaveData(OneMember{4});
    first.SaveData(OneMember{9});
    // Both lists hold both values in save order, so it doesn't matter which object a listener
    // subscribed through or which one saved.
    EXPECT_EQ(savedThroughFirst, (std::vector<int>{4, 9}));
    EXPECT_EQ(savedThroughSecond, (std::vector<int>{4, 9}));
    EXPECT_EQ(second.LoadData(), OneMember{9});

    int otherTypeSaved = 0;
    // Events are kept per stored type, so saving a OneMember must not reach listeners for Text.
    auto c = PersistentStorage<Text>::OnDataSaved().Subscribe([&](const Text&) { ++otherTypeSaved; });
    first.SaveData(OneMember{1});
    EXPECT_EQ(otherTypeSaved, 0);
}

TEST_F(PersistentStorageTest, ClearDataDeletesTheFileAndAlwaysRaisesCleared) {
    PersistentStorage<OneMember> storage(folder);
    int cleared = 0;
    auto subscription = PersistentStorage<OneMember>::OnDataCleared().Subscribe([&cleared] { ++cleared; });

    // Nothing has been saved yet, but the event is still raised, so listeners can reset their
    // state without knowing whether a file existed.
    storage.ClearData();
    EXPECT_EQ(cleared, 1) << "no file";

    storage.SaveData(OneMember{3});
    // A second, short-lived object deletes the file written through the first, and the subscriber
    // still hears of it because the event belongs to the type.
    PersistentStorage<OneMember>(folder).ClearData();
    EXPECT_EQ(cleared, 2);
    EXPECT_FALSE(std::filesystem::exists(storage.File()));
    EXPECT_EQ(storage.LoadData(), std::nullopt);
}

} // namespace
