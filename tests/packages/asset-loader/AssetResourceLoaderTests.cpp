/*
 * Checks the loader that reads from the resources folders: results by type, missing paths, wrong
 * types and cancellation. The loader is a plain member and needs no container, and its tasks move
 * on only when the test runs frames.
 */
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "packages/asset-loader/AssetResourceLoader.h"
#include "tests/packages/asset-loader/AssetLoaderTest.h"

#include <gtest/gtest.h>

using namespace Kelmora::AssetLoader;
using AddressableTests::FixtureOther;
using AddressableTests::FixtureWindow;
using Engine::ObjectTemplate;
using Engine::TaskHandle;
using Kelmora::AddressableAssets::Settings::AddressableSettings;

namespace {

// Load returns the finished task and not its value, so the same helper serves loads that succeed
// and loads that fault.
class AssetResourceLoaderTest : public AssetLoaderTests::AssetLoaderTest {
protected:
    template <class T>
    TaskHandle<LoadResult<T>> Load(const std::string& path) {
        TaskHandle<LoadResult<T>> run(loader.LoadAsync<T>(path, {}));
        // Checked before a frame has run, so a load that finished inside the call would fail here.
        EXPECT_FALSE(run.IsCompleted()) << "a resources load completes in a later frame";
        Frames(2);
        EXPECT_TRUE(run.IsCompleted());
        return run;
    }
    AssetResourceLoader loader;
};

} // namespace

TEST_F(AssetResourceLoaderTest, LoadsByResourcePathAndGivesTheComponentOfAComponentType) {
    auto asset = Load<ObjectTemplate>("Windows/Pause");
    ASSERT_TRUE(asset.IsCompletedSuccessfully());
    ASSERT_NE(asset.Result(), nullptr);
    // The addressable content has the same path with the guid window-pause, so this value tells
    // the two sources apart.
    EXPECT_EQ(asset.Result()->Guid(), "resource-pause");
    auto window = Load<FixtureWindow>("Windows/Pause");
    ASSERT_TRUE(window.IsCompletedSuccessfully());
    EXPECT_TRUE(window.Result());
    auto other = Load<FixtureOther>("Windows/Pause");
    ASSERT_TRUE(other.IsCompletedSuccessfully());
    // A missing component is an empty result, while a wrong asset type below is an exception.
    EXPECT_FALSE(other.Result());
    auto settingsAsset = Load<AddressableSettings>("Settings/Content");
    ASSERT_TRUE(settingsAsset.IsCompletedSuccessfully());
    EXPECT_EQ(settingsAsset.Result()->retryCount, 2);
}

TEST_F(AssetResourceLoaderTest, AMissingResourceGivesNoneAndAnotherTypeThrowsInvalidCast) {
    auto missing = Load<ObjectTemplate>("Windows/Missing");
    ASSERT_TRUE(missing.IsCompletedSuccessfully());
    // No exception for a missing path, unlike the addressable loader with an unknown key.
    EXPECT_EQ(missing.Result(), nullptr);
    auto wrong = Load<AddressableSettings>("Windows/Pause");
    ASSERT_TRUE(wrong.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(wrong.Exception()), Engine::InvalidCastException);
}

TEST_F(AssetResourceLoaderTest, ACancelledTokenEndsTheWait) {
    Engine::CancellationTokenSource source;
    TaskHandle<std::shared_ptr<ObjectTemplate>> run(loader.LoadAsync<ObjectTemplate>("Windows/Pause", source.Token()));
    // Cancelled after the start but before a frame runs, so the load is still waiting when the
    // token fires.
    source.Cancel();
    Frames(2);
    EXPECT_TRUE(run.IsCanceled());
}
