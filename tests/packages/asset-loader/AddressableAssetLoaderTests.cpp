/*
 * Runs the addressable loader against fixture content and checks what a caller gets back, what is
 * logged and how many content operations were started. A load starts as a task, Settle drives it
 * to its end, and the test then reads the result or the exception. The operation counters, the
 * recorded log lines and the idle counts of the request pools show side effects that the result
 * alone would hide. Tests that look at the log clear it first when earlier steps of the same test
 * may have written to it.
 */
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneManager.h"
#include "packages/addressable-assets/Runtime/Exceptions/InvalidGuidAddressableException.h"
#include "packages/addressable-assets/Runtime/IAssetDownloader.h"
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestPoolManager.h"
#include "packages/addressable-assets/Runtime/Client/IAddressableClient.h"
#include "tests/packages/asset-loader/AssetLoaderTest.h"

#include <gtest/gtest.h>

#include <set>

using namespace Kelmora::AssetLoader;
using AddressableTests::FixtureOther;
using AddressableTests::FixturePauseWindow;
using AddressableTests::FixtureWindow;
using Engine::ObjectTemplate;
using Engine::TaskHandle;
using Engine::Content::AssetType;
using Kelmora::AddressableAssets::Exceptions::InvalidGuidAddressableException;
using Kelmora::AddressableAssets::Settings::AddressableSettings;

namespace {

// Load fits keys whose load must complete without an exception, even if the result is empty. Tests
// of failing loads start the task themselves, because Load would record a test failure for them.
class AddressableAssetLoaderTest : public AssetLoaderTests::AssetLoaderTest {
protected:
    template <class T>
    LoadResult<T> Load(const std::string& key) {
        TaskHandle<LoadResult<T>> run(Loader()->LoadAsync<T>(key, {}));
        EXPECT_TRUE(Settle(run));
        EXPECT_TRUE(run.IsCompletedSuccessfully()) << key;
        // Result is read only after success, so a failed load reports its key and gives an empty
        // value instead of throwing out of the helper.
        return run.IsCompletedSuccessfully() ? run.Result() : LoadResult<T>();
    }
    // The pool is counted per asset type. In these tests a type that was not loaded gives 0, a
    // full pool gives 5, and one request still out gives 4.
    int IdleTemplateRequests() {
        return Resolve<Kelmora::AddressableAssets::Requests::AssetLoadRequestPoolManager>()->IdleCount(
            AssetType::Of<ObjectTemplate>());
    }
    // Compared as a whole line, so the key Nope and the markup are part of the expected text.
    static constexpr const char* Bold = "error: <b>Object Nope is not addressable or addressable asset is missing</b>";
};

// Says a download is needed and ends it without success.
class UnsuccessfulDownloader : public Kelmora::AddressableAssets::IAssetDownloader {
public:
    using Response = Kelmora::AddressableAssets::Responses::AddressableResponse<bool>;
    // Answering true sends the loader into its download step whatever is on the device.
    Engine::Task<bool> IsRequiredDownloadAsync(std::string, Engine::CancellationToken) override { co_return true; }
    Engine::Task<bool> IsRequiredDownloadAsync(std::vector<std::string>, Engine::CancellationToken) override {
        co_return true;
    }
    Engine::Task<Response> DownloadAsync(std::string, Engine::CancellationToken,
                                         std::shared_ptr<Kelmora::AddressableAssets::IDownloadReport>) override {
        // Both overloads add to one counter, so the test needn't know whether the loader passes
        // one key or a list.
        ++downloads;
        // The task itself ends normally and only the response says false. That separates an
        // unsuccessful download from one that throws.
        co_return Response(false, 0, 0, 1);
    }
    Engine::Task<Response> DownloadAsync(std::vector<std::string>, Engine::CancellationToken,
                                         std::shared_ptr<Kelmora::AddressableAssets::IDownloadReport>) override {
        ++downloads;
        co_return Response(false, 0, 0, 1);
    }
    int downloads = 0;
};

} // namespace

TEST_F(AddressableAssetLoaderTest, AnEmptyKeyGivesNoneAndAsksNothing) {
    EXPECT_EQ(Load<ObjectTemplate>(""), nullptr);
    // For a component type the empty result is tested as a false value, where the template above
    // is a null pointer.
    EXPECT_FALSE(Load<FixtureWindow>(""));
    EXPECT_TRUE(Counters().operationsStarted.empty());
    EXPECT_EQ(IdleTemplateRequests(), 0) << "no pool was made";
    EXPECT_TRUE(logger->lines.empty());
}

TEST_F(AddressableAssetLoaderTest, AComponentTypeGivesTheTemplatesRootComponentWithoutInstantiating) {
    // The scene is there to be looked at afterwards: a root count still at zero shows that reading
    // a component put no object into it.
    const Engine::Scene scene = Engine::SceneManager::CreateScene("Loads");
    Engine::TemplateComponent<FixtureWindow> window = Load<FixtureWindow>("Windows/Pause");
    ASSERT_TRUE(window);
    EXPECT_EQ(window.Template()->Guid(), "window-pause");
    EXPECT_TRUE(Load<FixtureWindow>("Windows/Derived")) << "subclasses count";
    // A component type the root lacks gives an empty result and no exception, since Load also
    // demands successful completion. The match goes one way: a derived component serves a request
    // for its base, but a base component doesn't serve a request for the derived type.
    EXPECT_FALSE(Load<FixturePauseWindow>("Windows/Pause"));
    EXPECT_FALSE(Load<FixtureOther>("Windows/Pause"));
    EXPECT_FALSE(Load<FixtureWindow>("Windows/Plain"));
    EXPECT_EQ(scene.rootCount(), 0);
    // Five loads ran over three different keys, and Windows/Pause was asked for three times as
    // different component types. Three started operations mean that the cached template served the
    // repeated requests.
    EXPECT_EQ(Counters().Started("LoadAsset"), 3);
}

TEST_F(AddressableAssetLoaderTest, ContentOnTheDeviceIsLoadedWithoutADownload) {
    Cache("Windows/Pause");
    // Putting the key on the device is itself a download, so its log lines are dropped before the
    // load under test.
    logger->lines.clear();
    ASSERT_NE(Load<ObjectTemplate>("Windows/Pause"), nullptr);
    EXPECT_EQ(Counters().Started("DownloadDependencies"), 1) << "only the fixture's own";
    EXPECT_TRUE(report->handles.empty());
    EXPECT_EQ(logger->IndexOf("Start download content"), -1);
}

TEST_F(AddressableAssetLoaderTest, ContentNotOnTheDeviceIsDownloadedWithTheLoadersReportFirst) {
    Serve();
    std::shared_ptr<ObjectTemplate> loaded = Load<ObjectTemplate>("Windows/Pause");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Counters().Started("DownloadDependencies"), 1);
    ASSERT_EQ(report->handles.size(), 1u);
    const int start = logger->IndexOf("Start download content");
    // IndexOf gives -1 for a missing line, so this check must come before the comparison. Without
    // it, a lone finish line at index 0 would count as later than a start at -1.
    ASSERT_GE(start, 0);
    EXPECT_GT(logger->IndexOf("Finish download content"), start);
    // The three transfers are the total for download and load together, so a load that fetched
    // again would raise the number.
    EXPECT_EQ(Counters().transfersStarted, 3) << "the load found everything on the device";
}

TEST_F(AddressableAssetLoaderTest, ADownloadEndingWithoutSuccessStillGoesOnToTheLoad) {
    auto downloader = std::make_shared<UnsuccessfulDownloader>();
    // Built by hand so that only the downloader is replaced. The other parts come from the
    // container and work on the same fixture content.
    AddressableAssetLoader loader(
        Resolve<Kelmora::AddressableAssets::Requests::AssetCheckRequest::Factory>(),
        Resolve<Kelmora::AddressableAssets::Client::IAddressableClient>(), report, downloader,
        Resolve<Kelmora::AddressableAssets::Requests::AssetLoadRequestPoolManager>(), logger);
    TaskHandle<std::shared_ptr<ObjectTemplate>> run(loader.LoadAsync<ObjectTemplate>("Windows/Pause", {}));
    ASSERT_TRUE(Settle(run));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The asset arrives although the response said false, so the load step decides the outcome,
    // not the download's answer.
    EXPECT_NE(run.Result(), nullptr);
    EXPECT_EQ(downloader->downloads, 1);
}

TEST_F(AddressableAssetLoaderTest, AKeyNoCatalogKnowsIsLoggedInOrderAndThrown) {
    TaskHandle<std::shared_ptr<ObjectTemplate>> run(Loader()->LoadAsync<ObjectTemplate>("Nope", {}));
    ASSERT_TRUE(Settle(run));
    ASSERT_TRUE(run.IsFaulted());
    try {
        // Rethrowing is how the stored exception's type and fields are read. An exception of
        // another type isn't caught here and leaves the test body, which fails the test.
        std::rethrow_exception(run.Exception());
    } catch (const InvalidGuidAddressableException& error) {
        EXPECT_EQ(error.key, "Nope");
    }
    // The size is asserted first because the lines below index into the list. Comparing
    // rfind(text, 0) with 0 is a test for a prefix, so whatever follows the prefix may vary.
    ASSERT_EQ(logger->lines.size(), 4u);
    EXPECT_EQ(logger->lines[0].rfind("client error: Addressable asset Nope is not addressable or\nmissing.", 0), 0u);
    EXPECT_EQ(logger->lines[1].rfind("Ловим ошибку! ", 0), 0u);
    EXPECT_EQ(logger->lines[2].rfind("Необрабатываемая ошибка! ", 0), 0u);
    EXPECT_EQ(logger->lines[3], Bold);
    // One request out of five is missing from the pool. The successful settings load in the next
    // test leaves five idle.
    EXPECT_EQ(IdleTemplateRequests(), 4) << "the failed request is not given back";

    // Cleared so that the last line checked below can only come from the SafeLoadAsync call.
    logger->lines.clear();
    TaskHandle<std::pair<bool, std::shared_ptr<ObjectTemplate>>> safe(
        Loader()->SafeLoadAsync<ObjectTemplate>("Nope", {}));
    ASSERT_TRUE(Settle(safe));
    // SafeLoadAsync turns the same failure into the pair false and null. The error is still
    // logged, with the bold line last.
    ASSERT_TRUE(safe.IsCompletedSuccessfully());
    EXPECT_FALSE(safe.Result().first);
    EXPECT_EQ(safe.Result().second, nullptr);
    ASSERT_FALSE(logger->lines.empty());
    EXPECT_EQ(logger->lines.back(), Bold);
}

TEST_F(AddressableAssetLoaderTest, ASafeLoadOfAKnownKeyGivesTheAssetAndReturnsItsRequest) {
    TaskHandle<std::pair<bool, std::shared_ptr<AddressableSettings>>> safe(
        Loader()->SafeLoadAsync<AddressableSettings>("Settings/Shared", {}));
    ASSERT_TRUE(Settle(safe));
    ASSERT_TRUE(safe.IsCompletedSuccessfully());
    EXPECT_TRUE(safe.Result().first);
    ASSERT_NE(safe.Result().second, nullptr);
    // The value comes from the fixture's own settings asset, so it shows that the content was read
    // and not just an object created.
    EXPECT_EQ(safe.Result().second->retryCount, 4);
    EXPECT_EQ(Resolve<Kelmora::AddressableAssets::Requests::AssetLoadRequestPoolManager>()->IdleCount(
                  AssetType::Of<AddressableSettings>()),
              5);
}

// Checks are pooled objects, so the test learns the addresses of five of them and then sees
// whether the pool still hands out the same ones after each HasAsset call.
TEST_F(AddressableAssetLoaderTest, HasAssetAnswersAndAlwaysReturnsItsRequest) {
    auto checks = Resolve<Kelmora::AddressableAssets::Requests::AssetCheckRequest::Factory>();
    std::set<void*> idle;
    {
        // The five requests are held together before one is given back. Returning each at once
        // could hand out the same object five times and leave the set with a single address.
        std::vector<std::shared_ptr<Kelmora::AddressableAssets::Requests::AssetCheckRequest>> all;
        for (int i = 0; i < 5; ++i)
            all.push_back(checks->Create("k"));
        for (auto& request : all) {
            idle.insert(request.get());
            request->Dispose();
        }
    }
    // Takes five requests again and looks each one up in the known set. Had HasAsset kept one,
    // only four known objects would be left and the fifth would have an unknown address.
    auto allIdle = [&] {
        std::vector<std::shared_ptr<Kelmora::AddressableAssets::Requests::AssetCheckRequest>> all;
        bool same = true;
        for (int i = 0; i < 5; ++i) {
            all.push_back(checks->Create("k"));
            same = same && idle.count(all.back().get()) == 1;
        }
        // Given back before returning, so the next case starts with the pool as it was.
        for (auto& request : all)
            request->Dispose();
        return same;
    };
    struct Case {
        const char* key;
        bool found;
    };
    // An unknown key is an ordinary answer here: the task completes with false, where LoadAsync
    // for the same key throws.
    for (const Case c : {Case{"Windows/Pause", true}, Case{"Nope", false}}) {
        TaskHandle<bool> run(Loader()->HasAsset(c.key, {}));
        ASSERT_TRUE(Settle(run));
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(run.Result(), c.found) << c.key;
        EXPECT_TRUE(allIdle()) << c.key;
    }
    EXPECT_EQ(Counters().liveHandles, 0);
}

TEST_F(AddressableAssetLoaderTest, AFailingLocationQueryFailsHasAssetWithoutTheBoldLine) {
    // Damaged before the first query, so the failure comes from reading the catalog and not from a
    // key that is absent.
    assets.Write("Content/catalog.json", "{ damaged");
    TaskHandle<bool> run(Loader()->HasAsset("Windows/Pause", {}));
    ASSERT_TRUE(Settle(run));
    // Faulted, not false: a caller can tell a query that failed from an asset that doesn't exist.
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_GE(logger->IndexOf("Ловим ошибку! "), 0);
    // The error is logged, but the bold line belongs to a failed load and must not appear for a
    // mere check.
    EXPECT_EQ(logger->IndexOf("error: <b>"), -1);
    EXPECT_EQ(Counters().liveHandles, 0);
}

TEST_F(AddressableAssetLoaderTest, ACachedKeyAskedForAsAnotherTypeThrowsInvalidCastNamingKeyAndTypes) {
    // This load puts a template handle into the cache under the key. The second load asks for the
    // same key as settings and meets that handle.
    ASSERT_NE(Load<ObjectTemplate>("Windows/Pause"), nullptr);
    TaskHandle<std::shared_ptr<AddressableSettings>> run(Loader()->LoadAsync<AddressableSettings>("Windows/Pause", {}));
    ASSERT_TRUE(Settle(run));
    ASSERT_TRUE(run.IsFaulted());
    try {
        std::rethrow_exception(run.Exception());
    } catch (const Engine::InvalidCastException& error) {
        EXPECT_NE(error.Message().find("Windows/Pause"), std::string::npos);
        EXPECT_NE(error.Message().find("Engine.ObjectTemplate"), std::string::npos);
        EXPECT_NE(error.Message().find("Kelmora.AddressableAssets.Settings.AddressableSettings"), std::string::npos);
    }
    // The type error concerns only the second caller, so it must not evict or release the handle
    // that the first load still relies on.
    EXPECT_TRUE(Resolve<Kelmora::AddressableAssets::HandleMemoryCache>()->HasHandle("Windows/Pause"))
        << "the healthy load stays cached";
}

TEST_F(AddressableAssetLoaderTest, DisposingTheHandleCacheReleasesEveryValidHandle) {
    ASSERT_NE(Load<ObjectTemplate>("Windows/Pause"), nullptr);
    ASSERT_NE(Load<AddressableSettings>("Settings/Shared"), nullptr);
    auto cache = Resolve<Kelmora::AddressableAssets::HandleMemoryCache>();
    // A default-made handle is added beside the two real ones, so Dispose also has to get past an
    // entry that no load produced.
    cache->CacheHandle("Released", Engine::Content::ContentHandle(), "Engine.Object");
    // Without this check the zero below would also hold if nothing had ever been live.
    EXPECT_GT(Counters().liveHandles, 0);
    cache->Dispose();
    EXPECT_EQ(Counters().liveHandles, 0);
    EXPECT_FALSE(cache->HasHandle("Windows/Pause"));
}
