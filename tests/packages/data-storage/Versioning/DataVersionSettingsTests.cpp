/*
 * Loads DataVersionSettings assets from JSON text and checks the version string, the list of
 * patches with mixed classes, and the place reported when loading fails. Load registers the
 * settings type, creates the asset from the document's type name and then fills its fields in a
 * second pass. Patch classes are looked up by name, so a test that expects a RenamePatch has to
 * register it through PatchTypes before calling Load.
 */
#include "packages/data-storage/Runtime/Versioning/BasePatchFieldCodec.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/data-storage/Runtime/Versioning/PatchTypes.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetSerializer.h"
#include "engine/assets/AssetWriter.h"
#include "engine/assets/TypeDescription.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Kelmora::DataStorage::Versioning;

namespace DataVersionSettingsTests {

class RenamePatch : public BasePatch {
public:
    // These keys are the members of a patch's "data" object in the JSON, so renaming one breaks
    // both the load and the write-back comparison.
    static void Describe(Engine::TypeDescription<RenamePatch>& type) {
        type.Field("from", &RenamePatch::from)
            .Field("to", &RenamePatch::to)
            .Field("member", &RenamePatch::member);
    }
    std::int32_t FromDataVersion() const override { return from; }
    std::int32_t ToDataVersion() const override { return to; }

    int from = 0;
    int to = 0;
    std::string member;
};

} // namespace DataVersionSettingsTests

// This string is what a document puts in "type" to select the class.
ENGINE_TYPE_NAME(DataVersionSettingsTests::RenamePatch, "Tests.RenamePatch")

using DataVersionSettingsTests::RenamePatch;

namespace {

std::shared_ptr<DataVersionSettings> Load(const Engine::Json& document) {
    // Runs on each call, so registering the same type repeatedly in one process has to be
    // harmless.
    Engine::TypeRegistry::Register<DataVersionSettings>();
    // The name given here comes back as File() in a load exception.
    Engine::AssetReader reader("DataVersionSettings.asset.json");
    auto asset = Engine::AssetSerializer::CreateAsset(document, reader);
    Engine::AssetSerializer::ReadAssetFields(*asset, document, reader);
    // The cast gives null when the document names another asset class, which is why callers assert
    // the result before using it.
    return std::dynamic_pointer_cast<DataVersionSettings>(asset);
}

} // namespace

TEST(DataVersionSettings, MissingFieldsKeepTheDefaultVersion) {
    auto settings =
        Load(Engine::Json::parse(R"({"type": "Kelmora.DataStorage.Versioning.DataVersionSettings"})"));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->DataVersion(), "1");
    EXPECT_TRUE(settings->Patches().empty());
}

TEST(DataVersionSettings, PatchesLoadWithTheirOwnClassAndWriteBackTheSame) {
    PatchTypes::Register<RenamePatch>();
    const auto document = Engine::Json::parse(R"({
        "type": "Kelmora.DataStorage.Versioning.DataVersionSettings",
        "fields": {
            "dataVersion": "3.1-rc2",
            "patches": [{"type": "Tests.RenamePatch", "data": {"from": 1, "to": 2, "member": "coins"}}, null]
        }
    })");
    auto settings = Load(document);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->DataVersion(), "3.1-rc2");
    ASSERT_EQ(settings->Patches().size(), 2u);
    auto patch = std::dynamic_pointer_cast<RenamePatch>(settings->Patches()[0]);
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->FromDataVersion(), 1);
    EXPECT_EQ(patch->ToDataVersion(), 2);
    EXPECT_EQ(patch->member, "coins");
    // A null entry keeps its slot, so the list has size 2 and the indexes of later patches do not
    // shift.
    EXPECT_EQ(settings->Patches()[1], nullptr);

    Engine::AssetWriter writer;
    EXPECT_EQ(Engine::AssetSerializer::WriteAsset(*settings, writer)["fields"], document["fields"]);
}

TEST(DataVersionSettings, AnUnknownPatchClassFailsTheLoadAtItsPath) {
    try {
        Load(Engine::Json::parse(R"({"type": "Kelmora.DataStorage.Versioning.DataVersionSettings",
                                     "fields": {"patches": [{"type": "Nowhere.Patch"}]}})"));
        FAIL() << "no exception";
    } catch (const Engine::JsonException& e) {
        // The path counts from the document root: the first patch is index 0, and the key at fault
        // is its "type".
        EXPECT_EQ(e.Path(), "/fields/patches/0/type");
        EXPECT_EQ(e.File(), "DataVersionSettings.asset.json");
    }
}
