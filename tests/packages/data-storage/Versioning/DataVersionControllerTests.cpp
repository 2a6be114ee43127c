/*
 * Exercises the check that tells whether the stored data version differs from the configured one.
 * The controller reads and writes the version as an ordinary "data-version" chunk of a shared
 * DataStorage, so it follows the cache: a commit reaches the disk only through SaveAll. A restart
 * is played by reopening the store over the same files.
 */
#include "../DataStorageTestSupport.h"

#include "packages/data-storage/Runtime/Versioning/DataVersionChunk.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionController.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"

#include <gtest/gtest.h>

using namespace DataStorageTests;
using Kelmora::DataStorage::DataStorage;
using namespace Kelmora::DataStorage::Versioning;

namespace {

struct ControllerFixture : StoreFixture {
    std::shared_ptr<DataStorage> shared =
        std::make_shared<DataStorage>(persistence, DataStorage::CreateSerializerSettings());
    std::shared_ptr<DataVersionSettings> settings = std::make_shared<DataVersionSettings>();
    // Declared last because members are built in order of declaration, and it needs both pointers
    // above.
    DataVersionController controller{shared, settings};
};

} // namespace

TEST(DataVersionSettings, TheConfiguredVersionDefaultsToOne) {
    EXPECT_EQ(DataVersionSettings().DataVersion(), "1");
    EXPECT_TRUE(DataVersionSettings().Patches().empty());
}

TEST(DataVersionController, NoStoredVersionIsNoUpdate) {
    ControllerFixture f;
    // The configured version is "1" here, but with nothing stored there is nothing to compare it
    // with.
    EXPECT_FALSE(f.controller.HasVersionUpdate());
}

TEST(DataVersionController, CommitOnlyCachesSoARestartFindsNoVersionAgain) {
    ControllerFixture f;
    f.controller.CommitDataVersion();
    EXPECT_FALSE(f.controller.HasVersionUpdate());
    EXPECT_TRUE(f.shared->HasChunk("data-version"));
    EXPECT_TRUE(FilesUnder(f.storage).empty());

    auto restarted = std::make_shared<DataStorage>(f.Reopened());
    f.settings->SetDataVersion("2");
    DataVersionController next(restarted, f.settings);
    // The commit was lost with the old cache, so even the new configured version "2" meets no
    // stored one.
    EXPECT_FALSE(next.HasVersionUpdate());
}

TEST(DataVersionController, TheVersionReachesAFileThroughSaveAll) {
    ControllerFixture f;
    f.controller.CommitDataVersion();
    f.shared->SaveAll();
    EXPECT_EQ(ReadFile(f.storage / "data-version.json"), "{\n  \"dataVersion\": \"1\"\n}");
}

TEST(DataVersionController, AStoredVersionIsComparedExactly) {
    struct Case {
        std::string file;
        bool update;
    };
    // The texts are compared, not the numbers they stand for: "1.0" differs from the configured
    // "1", and so does a trailing line break. A null or absent text in an existing chunk also
    // counts as different.
    const std::vector<Case> cases = {
        {R"({"dataVersion": "1"})", false},  {R"({"dataVersion": "2"})", true},
        {R"({"dataVersion": "1.0"})", true}, {R"({"dataVersion": "1\n"})", true},
        {R"({"dataVersion": null})", true},  {R"({})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ControllerFixture f;
        WriteFile(f.storage / "data-version.json", c.file);
        EXPECT_EQ(f.controller.HasVersionUpdate(), c.update);
    }
}

TEST(DataVersionController, AnAppliedSnapshotHoldingTheVersionIsSeenAfterARestart) {
    ControllerFixture f;
    f.shared->ApplySnapshotJson(R"({"data-version":{"dataVersion":"0.9"}})");
    auto restarted = std::make_shared<DataStorage>(f.Reopened());
    // Applying the snapshot wrote its chunk to disk, so the reopened store finds "0.9" against the
    // configured "1".
    EXPECT_TRUE(DataVersionController(restarted, f.settings).HasVersionUpdate());
}
