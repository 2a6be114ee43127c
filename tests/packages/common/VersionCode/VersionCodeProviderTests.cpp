/*
 * Checks that a provider reads "editor" until a version code reaches it, either through its setter
 * or through the registered field that an asset's JSON fills. The registered type name and the
 * field name are pinned as well, because ReadFields matches JSON members by that field name.
 */
#include "packages/common/Runtime/VersionCode/VersionCodeProvider.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetWriter.h"
#include "engine/assets/TypeRegistry.h"

#include <gtest/gtest.h>

namespace {

using Kelmora::Common::VersionCode::IVersionCodeProvider;
using Kelmora::Common::VersionCode::VersionCodeProvider;

TEST(VersionCodeProvider, ReadsEditorUntilTheBuildStoresACode) {
    VersionCodeProvider provider;
    // This reference and the provider are one object, so it sees the code stored further down.
    const IVersionCodeProvider& code = provider;
    EXPECT_EQ(code.VersionCode(), "editor");
    provider.SetVersionCode("1.4.2 (311)");
    EXPECT_EQ(code.VersionCode(), "1.4.2 (311)");
}

TEST(VersionCodeProvider, VersionCodeIsItsOneSerialisedField) {
    const Engine::TypeInfo& type = Engine::TypeRegistry::Get<VersionCodeProvider>();
    EXPECT_EQ(type.FullName(), "Kelmora.Common.VersionCode.VersionCodeProvider");
    ASSERT_EQ(type.Fields().size(), 1u);
    EXPECT_EQ(type.Fields()[0].name, "versionCode");

    VersionCodeProvider provider;
    Engine::AssetReader reader("Settings/VersionCodeProvider.asset.json");
    type.ReadFields(&provider, Engine::Json{{"versionCode", "2.0.0"}}, reader);
    EXPECT_EQ(provider.VersionCode(), "2.0.0");

    VersionCodeProvider untouched;
    type.ReadFields(&untouched, Engine::Json::object(), reader);
    EXPECT_EQ(untouched.VersionCode(), "editor") << "a missing field keeps its default";
}

} // namespace
