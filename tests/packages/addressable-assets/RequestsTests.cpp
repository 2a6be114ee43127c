/*
 * Drives the package's requests through its container, client and downloader against packed test
 * content, either cached on the device or sent by a test server. Most tests start a task, let
 * Settle run it to its end, then compare the recorded log lines and the content counters. The
 * counters show how many operations of a kind were started and how many handles are still alive,
 * which exposes duplicate work and leaks. Tests of overlapping loads make the server hold its
 * answer in steps, so that a load stays in flight until the test releases them.
 */
#include "engine/assets/ObjectTemplate.h"
#include "engine/content/AssetType.h"
#include "engine/content/ContentOperationException.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Exceptions.h"
#include "packages/addressable-assets/Runtime/Client/IAddressableClient.h"
#include "packages/addressable-assets/Runtime/IAddressableInitializer.h"
#include "packages/addressable-assets/Runtime/IAssetDownloader.h"
#include "packages/addressable-assets/Runtime/Requests/AddressableInitializeRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetCheckRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetDownloadRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequest.h"
#include "packages/addressable-assets/Runtime/Requests/AssetLoadRequestPoolManager.h"
#include "packages/addressable-assets/Runtime/Requests/ShouldDownloadAssetRequest.h"
#include "tests/packages/addressable-assets/support/ContentFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>

using namespace Kelmora::AddressableAssets;
using AddressableTests::ContentFixture;
using Engine::TaskHandle;
using Engine::Content::AssetType;
using Engine::Content::ContentSystem;
using Asset = std::shared_ptr<Engine::Object>;

namespace {

class RequestsTest : public ContentFixture {
protected:
    // With no delay between attempts, retries do not depend on how much game time a test lets
    // pass.
    RequestsTest() { settings->retryDelay = 0.0f; }

    // Keeps the logged order and gives an empty list when no line starts with the prefix.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : logger->lines)
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }
    std::vector<std::filesystem::path> CachedFiles(const std::string& bundle) const {
        std::vector<std::filesystem::path> files;
        const auto folder = ContentSystem::Options().cacheFolder / bundle;
        // directory_iterator throws on a missing folder, so a bundle that was never cached must be
        // caught here and gives an empty list.
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                files.push_back(entry.path());
        return files;
    }
    // The last argument switches the load report. It is off here, so a request made this way adds
    // no size query to the counters.
    std::shared_ptr<Requests::AssetLoadRequest> LoadRequest(const std::string& key) {
        return Resolve<Requests::AssetLoadRequestPoolManager>()->GetRequest<Engine::ObjectTemplate>(key, report, false);
    }
};

} // namespace

TEST_F(RequestsTest, ACatalogUpdateWithNothingNewStartsNoUpdateAndNoCleaning) {
    TaskHandle<> run(Resolve<IAddressableInitializer>()->UpdateContentAsync({}));
    ASSERT_TRUE(Settle(run));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The two lines say that the catalog update is being fetched and that the catalogs are
    // current. The comparison covers the whole log, so any extra line fails the test.
    EXPECT_EQ(logger->lines, (std::vector<std::string>{"Получение обновления каталогов", "Каталоги актуальны"}));
    EXPECT_EQ(Counters().Started("UpdateCatalogs"), 0);
    EXPECT_EQ(Counters().Started("CleanBundleCache"), 0);
}

TEST_F(RequestsTest, ACatalogUpdateWithANewRemoteHashIsUsedAndDropsBundlesOnlyTheOldCatalogNamed) {
    Cache("Settings/Shared");
    // The path must be taken before the update, since it is the only record of which file belonged
    // to the old catalog.
    const auto oldBase = CachedFiles("base");
    ASSERT_EQ(oldBase.size(), 1u);
    assets.Write("Settings/Shared.asset.json",
                 R"({"type": "Kelmora.AddressableAssets.Settings.AddressableSettings", "guid": "settings-shared",
                     "fields": {"retryCount": 9}})");
    // Only the remote part of the newly packed content is written. The catalog on the device
    // therefore stays old, and the difference in hash is what the update has to find.
    for (const auto& [path, text] : Engine::Content::ContentPacker::Pack(Root()))
        if (path.rfind("Content/Remote/", 0) == 0)
            Engine::AtomicFile::Write(Root() / path, text);

    TaskHandle<> run(Resolve<IAddressableInitializer>()->UpdateContentAsync({}));
    ASSERT_TRUE(Settle(run));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(logger->lines, (std::vector<std::string>{"Получение обновления каталогов",
                                                       "Найдено обновление для каталогов с id: main",
                                                       "Каталоги обновлены"}));
    // The old version of the bundle is no longer named by the new catalog, so cleaning must remove
    // its cached file.
    EXPECT_FALSE(std::filesystem::exists(oldBase[0]));

    // Loading after the update proves that the new catalog is in use: retryCount is 9 only in the
    // repacked asset.
    auto load = ContentSystem::LoadAssetAsync<Settings::AddressableSettings>("Settings/Shared");
    ASSERT_TRUE(Settle([&] { return load.IsDone(); }));
    ASSERT_NE(load.Result(), nullptr);
    EXPECT_EQ(load.Result()->retryCount, 9);
    load.Release();
}

TEST_F(RequestsTest, TheInitializeRequestGivesTrueAndSilencesTheContentSystemsOwnFailureLines) {
    auto log = TestSupport::LogCapture::Install();
    auto request = std::make_shared<Requests::AddressableInitializeRequest>();
    TaskHandle<bool> run(Resolve<Client::IAddressableClient>()->RequestAsync<bool>(request, {}));
    ASSERT_TRUE(Settle(run));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(run.Result());
    // No failure hook is left behind by the initialization, so the silence checked below does not
    // come from one.
    EXPECT_FALSE(ContentSystem::HasFailureHook());
    request->Dispose();

    // An unknown key is used to provoke a failure after initialization. The handle is released
    // even though the load failed, or the live handle count at the end would not be zero.
    auto failed = ContentSystem::LoadAssetAsync<Engine::ObjectTemplate>("Nope");
    ASSERT_TRUE(Settle([&] { return failed.IsDone(); }));
    EXPECT_EQ(failed.Status(), Engine::Content::ContentOperationStatus::Failed);
    failed.Release();
    log->Uninstall();
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(Counters().liveHandles, 0);
}

TEST_F(RequestsTest, DownloadSizeChecksSkipUnknownKeysAndMeasureTheRest) {
    struct Case {
        std::vector<std::string> keys;
        bool required;
        std::vector<std::string> skipped;
        int queries;
    };
    // An empty list needs no query. A repeated unknown key is queried and logged once, so three
    // keys give two queries. In the last row the check stops at the first key that has something
    // to download: Nope and Windows/Pause are queried, Settings/Shared no longer is.
    const Case cases[] = {
        {{}, false, {}, 0},
        {{"Nope", "Gone", "Nope"}, false, {"Nope", "Gone"}, 2},
        {{"Nope", "Windows/Pause", "Settings/Shared"}, true, {"Nope"}, 2},
    };
    auto downloader = Resolve<IAssetDownloader>();
    for (const Case& c : cases) {
        logger->lines.clear();
        // Resetting for each row makes the query count below belong to that row alone.
        Engine::Content::ContentCounters::Reset();
        TaskHandle<bool> run(downloader->IsRequiredDownloadAsync(c.keys, {}));
        ASSERT_TRUE(Settle(run));
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << c.keys.size();
        EXPECT_EQ(run.Result(), c.required);
        std::vector<std::string> expected;
        for (const std::string& key : c.skipped)
            expected.push_back("client error: Addressable asset " + key +
                               " is not addressable or\nmissing. Skipping ShouldDownloadAssetRequest check for it.");
        EXPECT_EQ(logger->lines, expected);
        EXPECT_EQ(Counters().Started("GetDownloadSize"), c.queries);
        EXPECT_EQ(Counters().liveHandles, 0) << "every size query is released";
    }
}

TEST_F(RequestsTest, ContentAlreadyOnTheDeviceDownloadsWithoutReportOrProgressLoop) {
    Cache("Windows/Pause");
    TaskHandle<Responses::AddressableResponse<bool>> run(
        Resolve<IAssetDownloader>()->DownloadAsync("Windows/Pause", {}, report));
    ASSERT_TRUE(Settle(run));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(run.Result().Result());
    // These 100 frames make 10 s, far beyond the 3 s between progress lines, so a loop still
    // running after the download would add a line and break the count of two.
    Frames(100, 0.1);
    EXPECT_TRUE(report->handles.empty());
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[0].rfind("Start download content {\"keys\":[\"Windows/Pause\"]", 0), 0u);
    EXPECT_EQ(logger->lines[1].rfind("Finish download content ", 0), 0u);
    EXPECT_NE(logger->lines[1].find(R"("bundles_count":0)"), std::string::npos);
    EXPECT_EQ(Counters().liveHandles, 0);
}

TEST_F(RequestsTest, ADownloadSentInHeldStepsLogsProgressEveryThreeSecondsOfRealTime) {
    Serve();
    server->SendInSteps(64);
    TaskHandle<Responses::AddressableResponse<bool>> run(
        Resolve<IAssetDownloader>()->DownloadAsync("Windows/Pause", {}, report));
    // The handle is reported during the DownloadAsync call itself, before any frame has run, so it
    // can be taken here without settling.
    ASSERT_EQ(report->handles.size(), 1u);
    const Engine::Content::ContentHandle download = report->handles[0];
    int steps = 0;
    // The limit on steps turns a download that never finishes into a failed check below instead of
    // an endless loop.
    while (!run.IsCompleted() && steps < 100) {
        // 18 frames of 0.25 s make 4.5 s for each step, more than the 3 s between progress lines.
        // A quarter second is exact in binary floating point, so the countdown gathers no rounding
        // error and the 0.01 tolerance below can be tight.
        runtime->RunFrames(18, 0.25);
        server->ReleaseStep();
        ++steps;
        // The handle can become invalid as soon as the request is cleared, so it is checked before
        // each status read.
        const std::int64_t before = download.IsValid() ? download.GetDownloadStatus().DownloadedBytes : 0;
        Settle([&] {
            return run.IsCompleted() || !download.IsValid() ||
                   download.GetDownloadStatus().DownloadedBytes > before || download.IsDone();
        });
    }
    ASSERT_TRUE(Settle(run));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(run.Result().Result());
    ASSERT_EQ(report->handles.size(), 1u);

    ASSERT_EQ(logger->IndexOf("Start download content"), 0);
    std::vector<double> progress;
    // Lines and times share an index only while every line is a statistic, since plain and error
    // lines record no time. That holds here up to the last progress line.
    for (std::size_t i = 0; i < logger->lines.size(); ++i)
        if (logger->lines[i].rfind("Progress download content", 0) == 0)
            progress.push_back(logger->times[i]);
    ASSERT_GE(progress.size(), 2u);
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_NEAR(progress[i] - progress[i - 1], 3.0, 0.01);
    const std::string finish = logger->lines.back();
    ASSERT_EQ(finish.rfind("Finish download content ", 0), 0u);
    // The JSON starts at the first brace, after the message text.
    const Engine::Json statistic = Engine::Json::parse(finish.substr(finish.find('{')));
    EXPECT_EQ(statistic.at("downloaded_size"), statistic.at("total_size"));
    EXPECT_EQ(statistic.at("bundles_count"), 3);
}

TEST_F(RequestsTest, AFailedFetchIsLoggedAsAFailWhenTheRequestIsCleared) {
    Serve();
    server->FailWith(404);
    TaskHandle<Responses::AddressableResponse<bool>> run(
        Resolve<IAssetDownloader>()->DownloadAsync("Windows/Pause", {}, report));
    ASSERT_TRUE(Settle(run));
    EXPECT_TRUE(run.IsFaulted());
    const int fail = logger->IndexOf("Fail download content ");
    ASSERT_GE(fail, 0);
    // The Fail line comes after the client's line about the caught error, because it is written
    // when the request is cleared and not when the fetch fails.
    EXPECT_GT(fail, logger->IndexOf("Ловим ошибку!"));
    EXPECT_EQ(Counters().liveHandles, 0);
}

TEST_F(RequestsTest, AFailedLocationQueryWritesNoFailLine) {
    // A damaged catalog makes the location query fail before the download starts. As no Start line
    // was written, clearing the request must not write a Fail line either.
    assets.Write("Content/catalog.json", "{ damaged");
    TaskHandle<Responses::AddressableResponse<bool>> run(
        Resolve<IAssetDownloader>()->DownloadAsync("Windows/Pause", {}, report));
    ASSERT_TRUE(Settle(run));
    EXPECT_TRUE(run.IsFaulted());
    EXPECT_GE(logger->IndexOf("Ловим ошибку!"), 0);
    EXPECT_EQ(logger->IndexOf("Fail download content"), -1);
    EXPECT_EQ(logger->IndexOf("Start download content"), -1);
}

TEST_F(RequestsTest, TwoLoadsOfOneKeyInOneFrameShareOneContentLoad) {
    Serve();
    server->SendInSteps(1 << 20);
    auto client = Resolve<Client::IAddressableClient>();
    auto first = LoadRequest("Windows/Pause");
    auto second = LoadRequest("Windows/Pause");
    TaskHandle<Asset> a(client->RequestAsync<Asset>(first, {}));
    TaskHandle<Asset> b(client->RequestAsync<Asset>(second, {}));
    Frames(1);
    // The held answer keeps both loads pending, which makes sure that the second request met a
    // load in flight and not a finished one.
    EXPECT_FALSE(a.IsCompleted());
    for (int i = 0; i < 10; ++i)
        server->ReleaseStep();
    ASSERT_TRUE(Settle([&] { return a.IsCompleted() && b.IsCompleted(); }));
    ASSERT_TRUE(a.IsCompletedSuccessfully());
    ASSERT_TRUE(b.IsCompletedSuccessfully());
    EXPECT_EQ(Counters().Started("LoadAsset"), 1);
    ASSERT_NE(a.Result(), nullptr);
    // Both callers get the same object, not equal copies.
    EXPECT_EQ(a.Result(), b.Result());
}

TEST_F(RequestsTest, AWaiterOnASharedHandleReleasedByItsOwnersClearingLoadsAgain) {
    // Leaves the waiter room for another attempt after its first one is lost.
    settings->retryCount = 2;
    Serve();
    server->SendInSteps(1 << 20);
    auto owner = LoadRequest("Windows/Pause");
    auto waiter = LoadRequest("Windows/Pause");
    // The owner is sent directly, not through the client, so that the test decides when it is
    // cleared. The order matters: the owner starts the load, the waiter joins it, and then the
    // clearing releases the handle under the waiter.
    TaskHandle<Asset> owned(owner->SendAsync({}));
    TaskHandle<Asset> waiting(Resolve<Client::IAddressableClient>()->RequestAsync<Asset>(waiter, {}));
    TaskHandle<> cleared(owner->ClearAsync({}));
    Frames(1);
    for (int i = 0; i < 10; ++i)
        server->ReleaseStep();
    ASSERT_TRUE(Settle(waiting));
    ASSERT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_NE(waiting.Result(), nullptr);
    // One load was started by the owner, and a second by the waiter after its first attempt failed
    // with the exception logged below.
    EXPECT_EQ(Counters().Started("LoadAsset"), 2);
    EXPECT_GE(logger->IndexOf("Ловим ошибку! ContentOperationException"), 0);
    // The handle now in the cache belongs to the waiter's second load; the owner's clearing must
    // not have taken it away.
    EXPECT_TRUE(Resolve<HandleMemoryCache>()->HasHandle("Windows/Pause"));
}

TEST_F(RequestsTest, ClearingAnOlderLoadLeavesANewerCachedLoadInFlight) {
    Serve();
    server->SendInSteps(1 << 20);
    auto cache = Resolve<HandleMemoryCache>();
    auto older = LoadRequest("Windows/Pause");
    TaskHandle<Asset> first(older->SendAsync({}));
    Engine::Content::ContentHandle stale = cache->GetHandle("Windows/Pause");
    // Taking the handle out of the cache makes the next request for the same key start its own
    // load instead of joining the older one.
    cache->RemoveHandle("Windows/Pause");
    auto newer = LoadRequest("Windows/Pause");
    TaskHandle<Asset> second(newer->SendAsync({}));
    const Engine::Content::ContentHandle fresh = cache->GetHandle("Windows/Pause");

    TaskHandle<> cleared(older->ClearAsync({}));
    ASSERT_TRUE(Settle(cleared));
    EXPECT_TRUE(cache->HasHandle("Windows/Pause"));
    // Clearing by key alone would remove the newer handle here. The older request may drop the
    // cached entry only if it is its own, so the entry must still be the fresh one, valid and
    // unfinished.
    EXPECT_TRUE(cache->GetHandle("Windows/Pause") == fresh);
    EXPECT_TRUE(fresh.IsValid());
    EXPECT_FALSE(fresh.IsDone());
    for (int i = 0; i < 10; ++i)
        server->ReleaseStep();
    ASSERT_TRUE(Settle(second));
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // The older handle was taken out of the cache by this test, so the test releases it.
    stale.Release();
}

TEST_F(RequestsTest, TheLoadReportReleasesItsSizeQueryAlsoWhenTheQueryFails) {
    auto request =
        Resolve<Requests::AssetLoadRequestPoolManager>()->GetRequest<Engine::ObjectTemplate>("Nope", report, true);
    TaskHandle<Asset> run(Resolve<Client::IAddressableClient>()->RequestAsync<Asset>(request, {}));
    ASSERT_TRUE(Settle(run));
    EXPECT_TRUE(run.IsFaulted());
    Frames(2);
    // Exactly one failure is left that nobody awaited, besides the one held by run. The report
    // runs beside the load, so its failed size query does not reach the caller.
    EXPECT_EQ(unobserved.size(), 1u);
    EXPECT_TRUE(report->handles.empty());
    EXPECT_EQ(Counters().liveHandles, 0);
}

// Bindings made with FromMethod run once for each request built, so the two counters tell how many
// requests the pools have created. The loggers are bound before the installer, which needs them
// when it fills the pools.
TEST_F(RequestsTest, FactoryPoolsHoldFiveRequestsFromTheStartAndGrowByOne) {
    int checksMade = 0;
    int downloadsMade = 0;
    auto counted = Engine::DI::DiContainer::Create();
    counted->Bind<Kelmora::Logger::IClientLogger>().FromMethod([&] {
        ++checksMade;
        return std::static_pointer_cast<Kelmora::Logger::IClientLogger>(clientLogger);
    });
    counted->Bind<Logging::IAddressableLogger>().FromMethod([&] {
        ++downloadsMade;
        return std::static_pointer_cast<Logging::IAddressableLogger>(logger);
    });
    counted->Install<AddressableInstaller>(settings);
    auto checks = counted->Resolve<std::shared_ptr<Requests::ShouldDownloadAssetRequest::Factory>>();
    auto downloads = counted->Resolve<std::shared_ptr<Requests::AssetDownloadRequest::Factory>>();
    EXPECT_EQ(checksMade, 5);
    EXPECT_EQ(downloadsMade, 5);

    std::vector<std::shared_ptr<Requests::ShouldDownloadAssetRequest>> running;
    for (int i = 0; i < 6; ++i)
        running.push_back(checks->Create({"Windows/Pause"}));
    // The sixth request finds the pool of five empty and builds just one more: 5 + 1 = 6, not a
    // doubling to 10.
    EXPECT_EQ(checksMade, 6);
    for (auto& request : running)
        request->Dispose();
    // After the disposals six requests are waiting, so six more can be handed out without building
    // a new one.
    for (int i = 0; i < 6; ++i)
        checks->Create({"Windows/Pause"});
    EXPECT_EQ(checksMade, 6) << "disposed requests are reused";

    auto existence = counted->Resolve<std::shared_ptr<Requests::AssetCheckRequest::Factory>>();
    // This pool is checked by address instead of by counter: after five disposals, each of the
    // next five requests must be one of the same objects.
    std::set<Requests::AssetCheckRequest*> first;
    std::vector<std::shared_ptr<Requests::AssetCheckRequest>> held;
    for (int i = 0; i < 5; ++i)
        held.push_back(existence->Create("k"));
    for (auto& request : held) {
        first.insert(request.get());
        request->Dispose();
    }
    held.clear();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(first.count(existence->Create("k").get()), 1u);
    (void)downloads;
}

TEST_F(RequestsTest, ADownloadSizeCheckHoldsAtMostOneSizeQueryAtATime) {
    std::vector<int> liveAtFailure;
    // The hook runs at the moment a query fails, while its handle is still alive, so it samples
    // how many handles exist at once.
    ContentSystem::SetFailureHook([&](const Engine::Content::ContentHandle&, std::exception_ptr) {
        liveAtFailure.push_back(Counters().liveHandles);
    });
    TaskHandle<bool> run(Resolve<IAssetDownloader>()->IsRequiredDownloadAsync({"A", "B", "C", "Windows/Pause"}, {}));
    ASSERT_TRUE(Settle(run));
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(run.Result());
    // The three unknown keys each fail with one live handle. Queries started together, or released
    // only at the end, would give higher numbers.
    EXPECT_EQ(liveAtFailure, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Counters().liveHandles, 0);
}
