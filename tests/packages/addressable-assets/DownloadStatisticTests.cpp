/*
 * Checks the download statistic from its smallest part up: byte texts, the JSON text of one
 * statistic, and the loop that logs it while a download runs. The statistic is fed by hand through
 * its setters, and time passes only when a test moves the manual clock, so the expected texts can
 * be exact. FromLocations is tried on a small graph of bundles built in memory, with a temporary
 * folder as the cache. The loop tests add settings and a download that the test itself completes
 * or releases, then run frames to let the loop notice.
 */
#include "engine/content/ContentHandle.h"
#include "engine/content/ContentOperation.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/addressable-assets/Runtime/Logging/AddressableDownloadStatistic.h"
#include "packages/addressable-assets/Runtime/Logging/BytesToNotationConverter.h"
#include "packages/addressable-assets/Runtime/Logging/DownloadStatisticLoop.h"
#include "packages/addressable-assets/Runtime/Logging/MathUtil.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"
#include "tests/packages/addressable-assets/AddressableTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace Kelmora::AddressableAssets;
using Logging::AddressableDownloadStatistic;
using Logging::MathUtil;

namespace {

class DownloadStatisticTest : public AddressableTests::AddressableTest {
protected:
    // The statistic reads the clock whenever it is asked, so these tests need no frames to see
    // time pass.
    void Advance(double seconds) { runtime->Manual().Advance(seconds); }
};

} // namespace

TEST(MathUtil, ByteTextsUseBinaryStepsAndOneDecimal) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // The unit changes at 1000 of the smaller one although the divisor is 1024: 999 stays in
    // bytes, but 1000 / 1024 = 0.98 is written as 1.0 KB. In the same way 1023948 / 1024 = 999.949
    // stays in KB, while 1024000 / 1024 = 1000 moves on to MB. The smallest int64 has no positive
    // counterpart in its type, so its row covers a size that cannot be handled by flipping the
    // sign.
    const Case cases[] = {
        {0, "0.0 bytes"},          {512, "512.0 bytes"},        {999, "999.0 bytes"},
        {1000, "1.0 KB"},          {1536, "1.5 KB"},            {1000000, "976.6 KB"},
        {1023948, "999.9 KB"},     {1024000, "1.0 MB"},         {52428800, "50.0 MB"},
        {5368709120, "5.0 GB"},    {-1000, "-1.0 KB"},          {1099511627776, "1.0 TB"},
        {std::numeric_limits<std::int64_t>::min(), "-8.0 EB"},
        {std::numeric_limits<std::int64_t>::max(), "8.0 EB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathUtil::ByteSizeToNotationWithSuffix(c.bytes, 1), c.text) << c.bytes;
    // Rounding follows the requested places: 1536 / 1024 = 1.5 gives 2 with none, and 1000000 /
    // 1024 = 976.5625 gives 976.56 with two.
    EXPECT_EQ(MathUtil::ByteSizeToNotationWithSuffix(1536, 0), "2 KB");
    EXPECT_EQ(MathUtil::ByteSizeToNotationWithSuffix(1000000, 2), "976.56 KB");
}

TEST(MathUtil, ANegativeNumberOfDecimalPlacesFailsNamingIt) {
    try {
        MathUtil::ByteSizeToNotationWithSuffix(10, -1);
        FAIL() << "expected an error";
    } catch (const Engine::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "decimalPlaces");
    }
}

TEST(BytesToNotationConverter, WritesTheByteTextAndCannotRead) {
    EXPECT_EQ(Logging::BytesToNotationConverter::Write(1048576), Engine::Json("1.0 MB"));
    EXPECT_THROW(Logging::BytesToNotationConverter::Read(Engine::Json("1.0 MB")), Engine::NotImplementedException);
}

TEST_F(DownloadStatisticTest, AMidwayStatisticWritesEveryMemberInOrder) {
    AddressableDownloadStatistic statistic({"MainMenu"}, {"menu", "shared"}, 5242880, 1);
    statistic.Start();
    Advance(2.5);
    statistic.SetDownloadedBytes(1048576);
    statistic.SetOperationPercentComplete(0.2f);
    // Speed divides by whole seconds: 2.5 s count as 2, so 1048576 / 2 is 512.0 KB/s. Progress
    // comes from the bytes, 1048576 / 5242880 = 20%, while operation_percent comes from the 0.2
    // set separately.
    EXPECT_EQ(statistic.ToJson(),
              R"({"keys":["MainMenu"],"downloaded_size":"1.0 MB","total_size":"5.0 MB","retry":1,)"
              R"("operation_percent":20,"bundles_count":2,"speed":"512.0 KB/s","time":"00:00:02","progress":"20%"})");
}

TEST_F(DownloadStatisticTest, ContentAlreadyOnTheDeviceHasNoBundlesNoSizeAndNoProgress) {
    AddressableDownloadStatistic statistic({"MainMenu"}, {}, 0, 1);
    statistic.Start();
    statistic.Stop();
    // Members without a value are left out rather than written as null: downloaded_size, speed and
    // progress are missing here, while a total of zero is still written.
    EXPECT_EQ(statistic.ToJson(),
              R"({"keys":["MainMenu"],"total_size":"0.0 bytes","retry":1,"operation_percent":0,"bundles_count":0,)"
              R"("time":"00:00:00"})");
}

TEST_F(DownloadStatisticTest, SpeedAppearsAfterOneWholeSecondAndDividesByWholeSeconds) {
    AddressableDownloadStatistic statistic({"k"}, {"b"}, 4096, 1);
    // Before Start there is no time at all, which differs from a started statistic at 00:00:00.
    EXPECT_FALSE(statistic.Time().has_value());
    statistic.Start();
    statistic.SetDownloadedBytes(2048);
    Advance(0.999);
    EXPECT_FALSE(statistic.Speed().has_value());
    EXPECT_EQ(statistic.Time(), "00:00:00");
    // The clock now stands at 1.899 s, which counts as one whole second, so the speed is 2048 / 1
    // bytes.
    Advance(0.9);
    EXPECT_EQ(statistic.Speed(), "2.0 KB/s");
    // 1.899 + 65.2 = 67.099 s, cut to 67 whole seconds.
    Advance(65.2);
    EXPECT_EQ(statistic.Time(), "00:01:07");
}

TEST_F(DownloadStatisticTest, ProgressIsGoneOnceEveryByteHasArrived) {
    AddressableDownloadStatistic statistic({"k"}, {"b"}, 4096, 1);
    statistic.SetDownloadedBytes(4096);
    // Progress is dropped when the downloaded bytes equal the total, but downloaded_size stays in
    // the text.
    EXPECT_FALSE(statistic.Progress().has_value());
    EXPECT_NE(statistic.ToJson().find(R"("downloaded_size":"4.0 KB")"), std::string::npos);
    EXPECT_EQ(statistic.ToJson().find("progress"), std::string::npos);
    // Only equality hides the progress: 8192 of 4096 bytes is reported as 200%, not capped.
    statistic.SetDownloadedBytes(8192);
    EXPECT_EQ(statistic.Progress(), "200%");
}

TEST_F(DownloadStatisticTest, FlatLocationsAreWhatTheResolvedOnesDependOnEachOnceEvenInACycle) {
    using Engine::Content::BundleSizeData;
    using Engine::Content::ResourceLocation;
    TestSupport::TempFolder cache;
    // The file named by bundle and hash marks that bundle as already cached, so its 500 bytes must
    // not count towards the total.
    cache.Write("cached/h2", "x");
    auto bundle = [&](const std::string& name, const std::string& hash, std::int64_t size) {
        return std::make_shared<ResourceLocation>("file:///r/" + name + ".bundle", name, "Engine.Content.Bundle",
                                                  std::vector<std::shared_ptr<const ResourceLocation>>{},
                                                  std::make_shared<BundleSizeData>(name, hash, size, cache.Path()));
    };
    auto menu = bundle("menu", "h1", 1000);
    auto cached = bundle("cached", "h2", 500);
    auto shared = bundle("shared", "h3", 24);
    // menu and shared depend on each other, so a walk that did not remember visited locations
    // would never end.
    menu->SetDependencies({shared, cached});
    shared->SetDependencies({menu});
    auto asset = std::make_shared<ResourceLocation>("Scenes/MainMenu.scene.json", "MainMenu", "Engine.Scene",
                                                    std::vector<std::shared_ptr<const ResourceLocation>>{menu});
    // The list starts with the asset in it to show that FromLocations replaces old content. The
    // asset itself is not part of the result, only what it depends on.
    AddressableDownloadStatistic::Locations flat{asset};
    auto statistic = AddressableDownloadStatistic::FromLocations({"MainMenu", "MainMenu"}, {asset}, flat, 3);
    // The locations hold each other through shared pointers, so the cycle must be cut or they
    // would never be freed.
    shared->SetDependencies({});
    menu->SetDependencies({});
    ASSERT_EQ(flat.size(), 3u);
    EXPECT_EQ(flat[0], menu);
    EXPECT_EQ(flat[1], shared);
    EXPECT_EQ(flat[2], cached);
    EXPECT_EQ(statistic->BundlesCount(), 2);
    // The repeated key is written once. The size is 1000 + 24 = 1024 bytes from the two bundles
    // not in the cache, although the flat list holds three.
    EXPECT_EQ(statistic->ToJson(),
              R"({"keys":["MainMenu"],"total_size":"1.0 KB","retry":3,"operation_percent":0,"bundles_count":2})");
}

namespace {

class ProgressLoopTest : public DownloadStatisticTest {
protected:
    // Reads the members when called, so a test must change the settings or replace the download
    // before starting the loop.
    Engine::TaskHandle<void> StartLoop() {
        return Engine::TaskHandle<void>(Logging::DownloadStatisticLoop::ReportDownloadStatistic(
            settings, logger, statistic, Engine::Content::ContentHandle(download), {}));
    }

    std::shared_ptr<Settings::AddressableSettings> settings = std::make_shared<Settings::AddressableSettings>();
    std::shared_ptr<AddressableDownloadStatistic> statistic =
        std::make_shared<AddressableDownloadStatistic>(std::vector<std::string>{"MainMenu"},
                                                       std::vector<std::string>{"menu"}, 1000, 1);
    std::shared_ptr<Engine::Content::ContentOperationOf<bool>> download =
        std::make_shared<Engine::Content::ContentOperationOf<bool>>("DownloadDependencies");
};

} // namespace

TEST_F(ProgressLoopTest, ASevenSecondDownloadWritesTwoProgressLinesInRealTimeEvenAtTimeScaleZero) {
    for (float scale : {1.0f, 0.0f}) {
        logger->lines.clear();
        // Lines and times are cleared together because the checks below pair them by index.
        logger->times.clear();
        download = std::make_shared<Engine::Content::ContentOperationOf<bool>>("DownloadDependencies");
        Engine::Time::SetTimeScale(scale);
        statistic->Start();
        const double start = runtime->Clock().Now();
        auto loop = StartLoop();
        // 70 frames of 0.1 s make 7 s, enough for lines near 3 s and 6 s but not for a third at 9
        // s.
        Frames(70);
        download->Succeed();
        // The loop needs one more frame to see that the download has succeeded.
        Frames(1);
        EXPECT_TRUE(loop.IsCompleted());
        ASSERT_EQ(logger->lines.size(), 2u) << scale;
        EXPECT_EQ(logger->lines[0].rfind("Progress download content {\"keys\":[\"MainMenu\"]", 0), 0u);
        // The countdown subtracts float frame times, so 0.1 s frames may need one frame more.
        EXPECT_NEAR(logger->times[0] - start, 3.0, 0.15) << scale;
        EXPECT_NEAR(logger->times[1] - start, 6.0, 0.25) << scale;
    }
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(ProgressLoopTest, WithStatisticsOffTheLoopEndsAtOnceAndWritesNothing) {
    settings->collectStatistic = false;
    auto loop = StartLoop();
    // Completion is checked before any frame runs, so the loop must end within the call that
    // starts it.
    EXPECT_TRUE(loop.IsCompleted());
    Frames(70);
    EXPECT_TRUE(logger->lines.empty());
}

TEST_F(ProgressLoopTest, AReleasedDownloadCountsAsDone) {
    auto loop = StartLoop();
    Frames(2);
    // The operation never succeeds or fails here; the loop has to treat a handle that is no longer
    // valid as finished, or it would run on.
    download->Release();
    Frames(1);
    EXPECT_TRUE(loop.IsCompleted());
}
