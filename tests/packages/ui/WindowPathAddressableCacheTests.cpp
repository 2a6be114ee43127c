/*
 * Checks that the path cache which looks references up by sub-object name gives the GUID of the
 * first match and throws when nothing matches, first on a cache built by hand and then through
 * real window opens. The fixture tests override LoadPathAsset, so the shared scene, resolver and
 * factory run over this cache instead of plain paths. In the test asset the GUIDs are themselves
 * template file paths, which is why the database-backed factory can load them.
 */
#include "engine/core/Exceptions.h"
#include "packages/ui/Runtime/WindowsSystem/WindowPathCache/WindowPathAddressableCache.h"
#include "tests/packages/ui/TestWindows.h"
#include "tests/packages/ui/WindowsFixture.h"

#include <gtest/gtest.h>

using Kelmora::UI::WindowsSystem::IWindowPathResolver;
using Kelmora::UI::WindowsSystem::WindowPathCache::WindowPathAddressableCache;

namespace UiTests {
namespace {

WindowPathAddressableCache::WindowReference Reference(const std::string& guid, const std::string& window) {
    WindowPathAddressableCache::WindowReference reference(guid);
    reference.SetSubObjectName(window);
    return reference;
}

TEST(WindowPathAddressableCacheLookup, TheFirstReferenceNamedAfterTheKeyGivesItsGuidAndAMissingOneFails) {
    const WindowPathAddressableCache cache({Reference("guid-end", "EndRoundWindow"),
                                            Reference("guid-other", "EndRoundWindow"), Reference("", "Unset"),
                                            WindowPathAddressableCache::WindowReference("guid-base")});
    EXPECT_EQ(cache.GetPath("EndRoundWindow"), "guid-end");
    EXPECT_EQ(cache.GetPath("Unset"), "") << "an empty GUID is given as is; the content load refuses it";
    EXPECT_EQ(cache.GetPath("BaseWindow"), "guid-base") << "a reference left unnamed carries the base type's";
    // Names are compared whole and with their letter case, so a qualified name, a lower-case one
    // and the empty key all miss.
    for (const char* key : {"Missing", "Game.UI.EndRoundWindow", "endroundwindow", ""}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(cache.GetPath(key), Engine::ArgumentOutOfRangeException);
    }
}

class AddressableWindows : public Windows {
protected:
    // SetUp calls this once the database exists. Keeping the typed pointer lets the tests inspect
    // the same asset that the resolver serves.
    std::shared_ptr<IWindowPathResolver> LoadPathAsset() override {
        asset = database->Load<WindowPathAddressableCache>("tests/packages/ui/assets/TestWindowReferences.asset.json");
        return asset;
    }

    std::shared_ptr<WindowPathAddressableCache> asset;
};

TEST_F(AddressableWindows, TheAssetLoadsFromItsFileAndItsGuidsAreTheTemplatesTheFactoryCreates) {
    ASSERT_EQ(asset->Cache().size(), 3u);
    EXPECT_TRUE(asset->ShouldAutoUpdate());
    EXPECT_EQ(asset->Cache()[1].SubObjectName(), "WindowB");
    EXPECT_TRUE(asset->Cache()[1].ValidateAsset(asset->Cache()[1].AssetGUID()));

    WindowA* a = OpenNow<WindowA>(Root());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsWindowActive());
    CloseNow<WindowA>(Root());
    EXPECT_EQ(OpenNow<WindowA>(Root()), a) << "the hidden instance is reused";
    // Two opens leave one entry in each counter, because the reopen neither looks the path up nor
    // creates a template.
    EXPECT_EQ(resolver->keys, (std::vector<std::string>{"WindowA"}));
    EXPECT_EQ(prefabs->paths, (std::vector<std::string>{"tests/packages/ui/assets/WindowA.prefab.json"}));
}

TEST_F(AddressableWindows, AWindowWithoutAReferenceFailsItsOpenAndCreatesNothing) {
    auto opening = Open<FullscreenWindow>(Root());
    // The lookup throws before the open waits for any frame, so the handle is complete at once and
    // Result rethrows the exception.
    ASSERT_TRUE(opening.IsCompleted());
    EXPECT_THROW(opening.Result(), Engine::ArgumentOutOfRangeException);
    EXPECT_TRUE(Root().Stack().empty());
    EXPECT_TRUE(prefabs->paths.empty());
}

} // namespace
} // namespace UiTests
