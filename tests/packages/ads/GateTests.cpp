/*
 * Runs each ad format against the same four service states and checks the status returned and
 * logged. SetUp turns a GateCase into settings and an initialised or uninitialised service, then
 * clears the log so that the last line comes from the call under test. The calls run no frames, so
 * a gate has to answer at once.
 */
#include "tests/packages/ads/AdsFixture.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace AdsTests;
using Kelmora::Ads::AdsStatus;

namespace {

// The three flags are independent switches, and each closed case turns off just one, so the
// expected status can come only from that one.
struct GateCase {
    const char* name;
    bool adEnabled;
    bool initialize;
    bool formatEnabled;
    AdsStatus expected;
};

// An open gate reaches the module, which finds no ad loaded yet.
const GateCase gateCases[] = {
    {"ads off", false, true, true, AdsStatus::Disabled},
    {"not initialised", true, false, true, AdsStatus::AdsServiceIsNotLoaded},
    {"format off", true, true, false, AdsStatus::Disabled},
    {"open", true, true, true, AdsStatus::AdsIsNotLoaded},
};

// Found by GoogleTest through argument lookup; failure messages then show the case name instead of
// raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class Gate : public AdsTest, public ::testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override {
        const GateCase& c = GetParam();
        auto settings = Settings();
        settings->adEnabled = c.adEnabled;
        // One flag drives all three formats, as the same case runs for interstitial, rewarded and
        // banner.
        settings->interstitialEnabled = settings->rewardedEnabled = settings->bannerEnabled = c.formatEnabled;
        if (c.initialize) {
            init = Initialize(settings);
            Frames(1);
        } else {
            // Scripted before Initialize, so the SDK never reports itself ready and the service
            // stays uninitialised.
            Sdk().ScriptNeverInitialize();
            init = Initialize(settings);
        }
        // No ad gets loaded: the loads fail (and retry far away in time).
        for (const std::string& unit : {InterUnit, RewardUnit})
            for (int i = 0; i < 3; ++i)
                Sdk().ScriptLoad(unit, Engine::Sdk::AdMediationLoadOutcome::NoFill());
        logger->lines.clear();
    }
};

TEST_P(Gate, InterstitialGivesAndLogsTheGatesStatus) {
    auto shown = Engine::Start(service->ShowInterstitial(session.Token()));
    // ASSERT rather than EXPECT, because Result() below needs a finished task.
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result().status, GetParam().expected);
    EXPECT_EQ(logger->Texts().back(), "IAdsService interstitial result: " + Kelmora::Ads::ToString(GetParam().expected));
}

TEST_P(Gate, RewardedGivesTheGatesStatusWithoutReward) {
    auto shown = Engine::Start(service->ShowRewardedVideo(session.Token()));
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result().first.status, GetParam().expected);
    EXPECT_FALSE(shown.Result().second);
    // Only an open gate reaches the module and so logs a status and reward pair; a closed one logs
    // the bare status, such as "IAdsService reward result: Disabled".
    const std::string expectedLine = GetParam().expected == AdsStatus::AdsIsNotLoaded
                                         ? "IAdsService reward result: (AdsIsNotLoaded, False)"
                                         : "IAdsService reward result: " + Kelmora::Ads::ToString(GetParam().expected);
    EXPECT_EQ(logger->Texts().back(), expectedLine);
}

TEST_P(Gate, BannerSwitchLogsTheGatesStatusAndSwitchesOnlyWhenOpen) {
    auto switched = Engine::Start(service->SwitchBanner(session.Token()));
    EXPECT_TRUE(switched.IsCompletedSuccessfully());
    // The table has no open column: AdsIsNotLoaded is expected in the open case only, so it serves
    // as the marker. The banner itself needs no loaded ad to switch on.
    const bool open = GetParam().expected == AdsStatus::AdsIsNotLoaded;
    EXPECT_EQ(service->IsBannerActive(), open);
    EXPECT_EQ(Sdk().BannerExists(BannerUnit), open);
    // An open gate reports its empty result's status too.
    EXPECT_EQ(logger->Texts().back(),
              "IAdsService banner result: " + Kelmora::Ads::ToString(open ? AdsStatus::Disabled : GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, Gate, ::testing::ValuesIn(gateCases),
                         [](const ::testing::TestParamInfo<GateCase>& info) {
                             // GoogleTest parameter names may hold only letters, digits and
                             // underscores and must be unique, so "ads off" becomes "ads_off". A
                             // new case name with other punctuation would need handling here.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

} // namespace
