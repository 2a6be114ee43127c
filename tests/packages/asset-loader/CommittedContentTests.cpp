/*
 * Loads two assets from the project's own content through the addressable loader and compares the
 * download log with the bundle's real size. The first load must fetch the bundle, and the second
 * must find it on the device.
 */
#include "engine/assets/ObjectTemplate.h"
#include "packages/asset-loader/AddressableAssetLoader.h"
#include "tests/packages/addressable-assets/support/ContentFixture.h"

#include <gtest/gtest.h>

using namespace Kelmora::AssetLoader;
using Engine::ObjectTemplate;
using Engine::TaskHandle;
using Kelmora::AddressableAssets::Settings::AddressableSettings;

namespace {

// The committed content of the project, from file://, on a fresh data folder.
class CommittedContentTest : public AddressableTests::ContentFixture {
protected:
    // Only the loader is bound, since these tests create no objects.
    CommittedContentTest() : ContentFixture(KELMORA_SOURCE_DIR "/assets") {
        container->Bind<IAssetLoader>().To<AddressableAssetLoader>().AsSingle();
    }
    template <class T>
    LoadResult<T> Load(const std::string& key) {
        TaskHandle<LoadResult<T>> run(Resolve<IAssetLoader>()->LoadAsync<T>(key, {}));
        EXPECT_TRUE(Settle(run));
        EXPECT_TRUE(run.IsCompletedSuccessfully()) << key;
        // An empty value after a failure lets the caller's ASSERT_NE stop the test.
        return run.IsCompletedSuccessfully() ? run.Result() : LoadResult<T>();
    }
};

} // namespace

TEST_F(CommittedContentTest, TheSharedBundlesTemplateAndSettingsAssetLoadThroughTheAssetLoader) {
    std::shared_ptr<ObjectTemplate> root = Load<ObjectTemplate>("UI/Shared/WindowsRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Guid(), "shared-windows-root");
    std::shared_ptr<AddressableSettings> settingsAsset = Load<AddressableSettings>("UI/Shared/ContentSettings");
    ASSERT_NE(settingsAsset, nullptr);
    EXPECT_EQ(settingsAsset->retryCount, 2);

    // Read from the file, so rebuilding the bundle doesn't break the expected text. A file of 2048
    // bytes would be logged as 2048.0 bytes.
    const auto size = std::filesystem::file_size(Remote() / "shared.bundle");
    const std::string bytes = std::to_string(size) + ".0 bytes";
    // One start and one finish line for two loads. A second download would make it four.
    ASSERT_EQ(logger->lines.size(), 2u) << "the second asset's bundle is on the device already";
    EXPECT_EQ(logger->lines[0], R"(Start download content {"keys":["UI/Shared/WindowsRoot"],"total_size":")" + bytes +
                                    R"(","retry":1,"operation_percent":0,"bundles_count":1})");
    // Only the beginning is compared, up to the comma after bundles_count, so the rest of the
    // finish line may differ from run to run.
    EXPECT_EQ(logger->lines[1].rfind(R"(Finish download content {"keys":["UI/Shared/WindowsRoot"],"downloaded_size":")" +
                                         bytes + R"(","total_size":")" + bytes +
                                         R"(","retry":1,"operation_percent":100,"bundles_count":1,)",
                                     0),
              0u)
        << logger->lines[1];
    EXPECT_EQ(report->handles.size(), 1u);
}
