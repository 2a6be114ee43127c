/*
 * Checks the plain data around the ad modules without showing an ad: when two load requests count
 * as equal, how an SDK result becomes the package's own result, and the names and numbers of the
 * statuses. Values are built by hand and compared directly, so no frames are run.
 */
#include "packages/ads/Runtime/Applovin/Modules/AdModuleLoader.h"
#include "packages/ads/Runtime/Applovin/Result/ApplovinParser.h"
#include "tests/packages/ads/AdsFixture.h"

#include <gtest/gtest.h>

using namespace AdsTests;
using Kelmora::Ads::AdsStatus;
using Kelmora::Ads::Applovin::Modules::AdLoadOperation;
using Kelmora::Ads::Applovin::Modules::AdModuleLoader;
using Kelmora::Ads::Applovin::Result::ApplovinAdsResult;
using Kelmora::Ads::Applovin::Result::ApplovinParser;

namespace {

// Only supplies a callable of the right return type; the tests compare and print the operation but
// never run it.
Engine::Task<ApplovinAdsResult> NeverCalled() {
    co_return ApplovinAdsResult(AdsStatus::Complete, std::nullopt, std::nullopt);
}

TEST(AdModuleLoaderData, ComparesTheLoadByItsModuleAndName) {
    int moduleA = 0;
    int moduleB = 0;
    // Each call wraps a new lambda, so equality cannot rest on the callable itself. The owner is
    // passed as an address and only its identity counts: moduleA and moduleB hold the same value,
    // 0, yet are different owners.
    auto data = [](const void* owner, std::string name, int retry) {
        AdModuleLoader::Data d;
        d.type = "InterstitialModule";
        d.load = AdLoadOperation(owner, std::move(name), [] { return NeverCalled(); });
        d.timeToRetry = retry;
        return d;
    };
    const AdModuleLoader::Data base = data(&moduleA, "InterstitialModule.LoadInterstitial", 2000);

    EXPECT_EQ(base, data(&moduleA, "InterstitialModule.LoadInterstitial", 2000)) << "another callable, same operation";
    // This and the next two checks change one thing each: owner, then name, then retry time.
    EXPECT_NE(base, data(&moduleB, "InterstitialModule.LoadInterstitial", 2000));
    EXPECT_NE(base, data(&moduleA, "RewardModule.LoadReward", 2000));
    EXPECT_NE(base, data(&moduleA, "InterstitialModule.LoadInterstitial", 1000));
    // The load prints as its name alone; owner and callable do not appear.
    EXPECT_EQ(base.ToString(),
              "Data { type = InterstitialModule, load = InterstitialModule.LoadInterstitial, timeToRetry = 2000 }");
}

class Parser : public AdsTest {};

TEST_F(Parser, KeepsTheStatusAndNarrowsRevenueAndDropsTheSdkErrorCode) {
    // Each field has a different value, so a swapped pair in the parser would fail a check.
    Engine::Sdk::AdMediationAdInfo info{"net", "unit", "creative", "INTER", 0.123456789012, "exact", "menu"};
    Engine::Sdk::AdMediationErrorInfo error{204, "No Fill", 3, "mediated", "failure info"};
    ApplovinParser parser;

    const Kelmora::Ads::AdsResult parsed = parser.Parse(ApplovinAdsResult(AdsStatus::FailedToDisplay, info, error));

    EXPECT_EQ(parsed.status, AdsStatus::FailedToDisplay);
    EXPECT_EQ(parsed.info.networkName, "net");
    EXPECT_EQ(parsed.info.adUnitIdentifier, "unit");
    EXPECT_EQ(parsed.info.creativeIdentifier, "creative");
    EXPECT_EQ(parsed.info.adFormat, "INTER");
    // The SDK's revenue is a double with more digits than a float holds. Casting the expected
    // value the same way makes exact equality right here, where comparing with the double would
    // fail.
    EXPECT_EQ(parsed.info.revenue, static_cast<float>(0.123456789012));
    EXPECT_EQ(parsed.info.revenuePrecision, "exact");
    EXPECT_EQ(parsed.info.placement, "menu");
    // The four fields that remain after the leading 204 is dropped, in the same order.
    EXPECT_EQ(parsed.errorInfo, (Kelmora::Ads::AdsErrorInfo{"No Fill", 3, "mediated", "failure info"}));

    // Without ad or error information the parser leaves those parts at their defaults, equal to a
    // result built from the status alone.
    const Kelmora::Ads::AdsResult bare = parser.Parse(ApplovinAdsResult(AdsStatus::Timeout, std::nullopt, std::nullopt));
    EXPECT_EQ(bare, Kelmora::Ads::AdsResult(AdsStatus::Timeout));
}

TEST(AdsStatusNames, AreTheValueNames) {
    // Order is part of the check, as the loop below numbers the rows from 0: Disabled is 0 and
    // Complete is 7. A status added in the middle of the enum shifts the later numbers and needs
    // its row at the same place.
    const std::pair<AdsStatus, const char*> names[] = {
        {AdsStatus::Disabled, "Disabled"},       {AdsStatus::AdsServiceIsNotLoaded, "AdsServiceIsNotLoaded"},
        {AdsStatus::AdsIsNotLoaded, "AdsIsNotLoaded"}, {AdsStatus::Cancelled, "Cancelled"},
        {AdsStatus::FailedToLoad, "FailedToLoad"}, {AdsStatus::FailedToDisplay, "FailedToDisplay"},
        {AdsStatus::Timeout, "Timeout"},         {AdsStatus::Complete, "Complete"},
    };
    int value = 0;
    for (const auto& [status, name] : names) {
        EXPECT_EQ(Kelmora::Ads::ToString(status), name);
        EXPECT_EQ(static_cast<int>(status), value++);
    }
}

} // namespace
