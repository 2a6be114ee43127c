/*
 * Exercises the patcher that lifts a snapshot from its stored data version to the configured one.
 * IsPatchRequired compares the two versions and throws on a downgrade; Patch runs the fitting
 * patches in order, sets the version text and logs one line. The helpers build a snapshot at a
 * given version and a patcher for a configured one, while a recording patch and a log handler
 * capture what happened. The log handler is global to the process, so LogCapture installs it for
 * the span of one test.
 */
#include "packages/data-storage/Runtime/DataStorage.h"
#include "packages/data-storage/Runtime/Snapshot.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionException.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionPatcher.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Kelmora::DataStorage::DataStorage;
using Kelmora::DataStorage::Snapshot;
using namespace Kelmora::DataStorage::Versioning;

namespace {

// The version text goes in as given, without a parse, so a malformed one such as "2a" can be set
// up too. The "game-state" member is there to show that other chunks survive.
Snapshot SnapshotAt(const std::string& version) {
    Snapshot snapshot = Snapshot::Create(DataStorage::CreateSerializerSettings());
    snapshot.SetValue(std::string(DataVersionChunk::Key), DataVersionChunk(version));
    snapshot.SetValue("game-state", nlohmann::ordered_json::object());
    return snapshot;
}

std::string VersionOf(const Snapshot& snapshot) {
    return snapshot.GetValue<DataVersionChunk>(std::string(DataVersionChunk::Key))
        .DataVersion()
        .value_or("<none>");
}

// The configured version is passed twice, as text in the settings and parsed for the patcher; both
// must come from the same string.
DataVersionPatcher PatcherFor(const std::string& configured,
                              std::vector<std::shared_ptr<BasePatch>> patches = {}) {
    auto settings = std::make_shared<DataVersionSettings>();
    settings->SetDataVersion(configured);
    settings->SetPatches(std::move(patches));
    return DataVersionPatcher(settings, DataVersionString::Create(configured));
}

// Records each call as "<from>-><to> full" or "<from>-><to> rc<N>", with the version text it saw.
class RecordingPatch : public BasePatch {
public:
    // Keeps a reference to the caller's list, so the list must outlive the patch.
    RecordingPatch(int from, int to, std::vector<std::string>& calls) : from(from), to(to), calls(calls) {}
    std::int32_t FromDataVersion() const override { return from; }
    std::int32_t ToDataVersion() const override { return to; }
    void ApplyRcPatch(Snapshot& snapshot, std::int32_t rcVersion) override {
        // A negative candidate number stands for a full patch.
        const std::string kind = rcVersion < 0 ? "full" : "rc" + std::to_string(rcVersion);
        calls.push_back(std::to_string(from) + "->" + std::to_string(to) + " " + kind + " at " +
                        VersionOf(snapshot));
    }

private:
    int from;
    int to;
    std::vector<std::string>& calls;
};

class CapturingLogHandler : public Engine::ILogHandler {
public:
    void LogFormat(Engine::LogType type, const Engine::Object*, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override {
        // Formats at once, because the format view and the arguments need not live past this call.
        lines.push_back({type, Engine::FormatArgs(format, args)});
    }
    void LogException(std::exception_ptr, const Engine::Object*) override {}

    std::vector<std::pair<Engine::LogType, std::string>> lines;
};

// The destructor puts the default handler back even when a failed ASSERT leaves the test early, so
// later tests do not log into this one.
struct LogCapture {
    std::shared_ptr<CapturingLogHandler> handler = std::make_shared<CapturingLogHandler>();
    LogCapture() { Engine::Debug::SetLogHandler(handler); }
    ~LogCapture() { Engine::Debug::ResetLogHandler(); }
};

} // namespace

TEST(DataVersionPatcher, ReleaseCandidatesRankAboveTheirRelease) {
    struct Case {
        std::string configured;
        std::string stored;
        bool required;
        bool downgrade;
    };
    // A candidate ranks above the plain release of the same number, so 2.0-rc3 is an update for
    // 2.0, and 2.0 configured against 2.0-rc1 is a downgrade. A version without a minor part ranks
    // below the one with ".0": "2" against "2.0" is a downgrade, not a match.
    const std::vector<Case> cases = {
        {"2.0-rc3", "2.0", true, false},
        {"2.0-rc3", "2.0-rc1", true, false},
        {"2.0-rc3", "2.0-rc3", false, false},
        {"2.0-rc3", "2.0-rc5", false, true},
        {"2.0-rc3", "2.1", false, true},
        {"2.0-rc3", "3", false, true},
        {"2", "1.9", true, false},
        {"2", "2.0", false, true},
        {"2.0", "2.0-rc1", false, true},
        {"1", "1.0", false, true},
        {"3.1", "3.0-rc7", true, false},
        {"3", "2.9-rc1", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configured + " against " + c.stored);
        DataVersionPatcher patcher = PatcherFor(c.configured);
        Snapshot snapshot = SnapshotAt(c.stored);
        DataVersionString seen;
        if (c.downgrade) {
            EXPECT_THROW(patcher.IsPatchRequired(snapshot, seen), DataVersionException);
        } else {
            EXPECT_EQ(patcher.IsPatchRequired(snapshot, seen), c.required);
            // The second argument is an output that hands the parsed snapshot version back to the
            // caller.
            EXPECT_EQ(seen.String(), c.stored);
        }
    }
}

TEST(DataVersionPatcher, TheDowngradeErrorCarriesBothVersions) {
    DataVersionPatcher patcher = PatcherFor("2.0-rc3");
    Snapshot snapshot = SnapshotAt("2.1");
    DataVersionString seen;
    try {
        patcher.IsPatchRequired(snapshot, seen);
        FAIL() << "no exception";
    } catch (const DataVersionException& e) {
        // Compares the whole text, with the configured version first and the snapshot's second.
        EXPECT_EQ(e.Message(),
                  "Даунгрейд версии не поддерживется. Версия в проекте 2.0-rc3, версия снэпшота 2.1");
        EXPECT_TRUE(e.IsDowngrade());
        EXPECT_EQ(e.DataVersion().String(), "2.1");
        EXPECT_EQ(e.FullTypeName(), "Kelmora.DataStorage.Versioning.DataVersionException");
    }
    EXPECT_EQ(VersionOf(snapshot), "2.1");
}

TEST(DataVersionPatcher, ASnapshotWithoutVersionOrWithABadOneFails) {
    // Three separate faults: no version chunk is a missing key, while an unreadable text and a
    // chunk without any text are both format errors.
    DataVersionPatcher patcher = PatcherFor("2");
    DataVersionString seen;
    Snapshot empty = Snapshot::Create(DataStorage::CreateSerializerSettings());
    EXPECT_THROW(patcher.IsPatchRequired(empty, seen), Engine::KeyNotFoundException);

    Snapshot bad = SnapshotAt("2a");
    EXPECT_THROW(patcher.IsPatchRequired(bad, seen), Engine::FormatException);

    Snapshot absentText = Snapshot::Create(R"({"data-version":{}})", DataStorage::CreateSerializerSettings());
    EXPECT_THROW(patcher.IsPatchRequired(absentText, seen), Engine::FormatException);
}

TEST(DataVersionPatcher, WithoutPatchesTheVersionTextIsSetAndTheMigrationLoggedOnce) {
    LogCapture log;
    Snapshot snapshot = SnapshotAt("1");
    // With no patch for the way from 1 to 3, the version is set straight to the configured one and
    // the other chunks stay as they were.
    PatcherFor("3").Patch(snapshot);
    EXPECT_EQ(VersionOf(snapshot), "3");
    EXPECT_EQ(snapshot.Values().dump(), R"({"data-version":{"dataVersion":"3"},"game-state":{}})");
    // ASSERT and not EXPECT, since the next lines index into the list.
    ASSERT_EQ(log.handler->lines.size(), 1u);
    EXPECT_EQ(log.handler->lines[0].first, Engine::LogType::Log);
    EXPECT_EQ(log.handler->lines[0].second, "Проведена миграция снапшота");
}

TEST(DataVersionPatcher, PatchOfAnUpToDateSnapshotOnlyLogs) {
    LogCapture log;
    Snapshot snapshot = SnapshotAt("3");
    PatcherFor("3").Patch(snapshot);
    EXPECT_EQ(VersionOf(snapshot), "3");
    // The log line appears even when there was nothing to migrate.
    EXPECT_EQ(log.handler->lines.size(), 1u);
}

TEST(DataVersionPatcher, PatchesRunInOrderOfTheirStartVersion) {
    LogCapture log;
    std::vector<std::string> calls;
    auto second = std::make_shared<RecordingPatch>(2, 3, calls);
    auto first = std::make_shared<RecordingPatch>(1, 2, calls);
    Snapshot snapshot = SnapshotAt("1");
    // The patches are passed in the wrong order with a null between them: the patcher must sort by
    // start version and skip the null.
    PatcherFor("3", {second, nullptr, first}).Patch(snapshot);
    // Each patch already sees its own target version, so the version text is raised before the
    // patch is called.
    EXPECT_EQ(calls, (std::vector<std::string>{"1->2 full at 2", "2->3 full at 3"}));
    EXPECT_EQ(VersionOf(snapshot), "3");
}

TEST(DataVersionPatcher, APatchToAReleaseCandidateGetsTheSnapshotsCandidateNumber) {
    LogCapture log;
    std::vector<std::string> calls;
    Snapshot snapshot = SnapshotAt("2.0-rc1");
    PatcherFor("2.0-rc3", {std::make_shared<RecordingPatch>(2, 2, calls)}).Patch(snapshot);
    // The patch receives 1, the candidate number the snapshot had, and not the configured 3. By
    // then the snapshot already carries the full configured text.
    EXPECT_EQ(calls, (std::vector<std::string>{"2->2 rc1 at 2.0-rc3"}));
}

TEST(DataVersionPatcher, APatchThatCannotRaiseTheVersionIsRefusedInsteadOfLoopingForever) {
    LogCapture log;
    std::vector<std::string> calls;
    Snapshot snapshot = SnapshotAt("2");
    // A patch from 2 to 2 would leave the snapshot at 2, still below 3, and would be picked again
    // without end. The check comes before the call, so the patch never runs and the version stays.
    EXPECT_THROW(PatcherFor("3", {std::make_shared<RecordingPatch>(2, 2, calls)}).Patch(snapshot),
                 Engine::InvalidOperationException);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(VersionOf(snapshot), "2");
}

TEST(DataVersionPatcher, ADowngradeChangesNothing) {
    LogCapture log;
    Snapshot snapshot = SnapshotAt("4");
    EXPECT_THROW(PatcherFor("3").Patch(snapshot), DataVersionException);
    EXPECT_EQ(VersionOf(snapshot), "4");
    // The exception comes before the migration message, so a refused snapshot leaves no trace in
    // the log.
    EXPECT_TRUE(log.handler->lines.empty());
}
