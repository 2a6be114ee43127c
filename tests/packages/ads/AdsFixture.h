/*
 * Gives the ads tests a service built from real modules over a scripted mediation SDK, with a
 * logger that stamps each line with game time. A test usually takes Settings, changes a few flags,
 * calls Ready, and then moves time on with Frames, since SDK events and retry waits advance only
 * when frames run. The session token passed to Initialize is the same one most tests pass to their
 * show and switch calls. The SDK is reached through its current instance, so scripts and call logs
 * are shared by all modules of a test.
 */
#pragma once

#include "engine/core/Application.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/ads/Runtime/Applovin/ApplovinAdsConfig.h"
#include "packages/ads/Runtime/Applovin/ApplovinAdsService.h"
#include "packages/logger/IClientLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace AdsTests {

// Client-log lines with the game time at which each arrived.
class RecordingClientLogger : public Kelmora::Logger::IClientLogger {
public:
    struct Line {
        std::string text;
        double time;
    };
    void Log(const std::string& message) override { lines.push_back({message, Engine::Time::time()}); }
    // The prefix keeps errors apart from plain lines: Count("x") does not count LogError("x"),
    // which is stored as "ERROR x".
    void LogError(const std::string& message) override { lines.push_back({"ERROR " + message, Engine::Time::time()}); }

    // Counts whole-line matches, not substrings.
    int Count(const std::string& text) const {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const Line& line) { return line.text == text; }));
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : lines)
            texts.push_back(line.text);
        return texts;
    }

    std::vector<Line> lines;
};

// These ids go into the iOS settings below, and the tests script and check the SDK with them; the
// Android ids differ, so picking the wrong platform's set would show.
inline const std::string InterUnit = "inter-ios";
inline const std::string RewardUnit = "reward-ios";
inline const std::string BannerUnit = "banner-ios";

// The ads service with its three modules, built by hand over the ad-mediation stand-in.
class AdsTest : public ::testing::Test {
protected:
    using Config = Kelmora::Ads::Applovin::ApplovinAdsConfig;

    // Ads on, every format on, retries of 2000 ms, a display limit of 5000 ms.
    std::shared_ptr<Kelmora::Ads::Applovin::ApplovinAdsSettings> Settings() {
        // A fresh object on each call, so a test can change its flags without touching another's.
        // Changes belong before Initialize.
        auto settings = std::make_shared<Kelmora::Ads::Applovin::ApplovinAdsSettings>();
        settings->adEnabled = settings->interstitialEnabled = settings->rewardedEnabled = settings->bannerEnabled = true;
        // Field order is banner, interstitial, rewarded, here and in the iOS line.
        settings->android = {"banner-android", "inter-android", "reward-android"};
        settings->iOS = {BannerUnit, InterUnit, RewardUnit};
        settings->interstitialRetryDurationMS = settings->rewardRetryDurationMS = settings->bannerRetryDurationMS = 2000;
        settings->timeoutMS = 5000;
        return settings;
    }

    // Starts the initialisation but runs no frame, so the SDK's initialised event is still to come
    // when it returns.
    Engine::TaskHandle<void> Initialize(std::shared_ptr<Kelmora::Ads::Applovin::ApplovinAdsSettings> settings) {
        return Engine::Start(service->Initialize(std::make_shared<Config>(settings, "u-1"), session.Token()));
    }
    // Initialises with `settings` and runs the frame that brings the SDK's initialised event.
    void Ready(std::shared_ptr<Kelmora::Ads::Applovin::ApplovinAdsSettings> settings) {
        // Kept in a member so the task handle outlives this call. When Ready is called from SetUp,
        // a failed ASSERT here also keeps the test body from running.
        init = Initialize(std::move(settings));
        Frames(1);
        ASSERT_TRUE(init.IsCompletedSuccessfully());
    }

    // With the default step, 20 frames cover the 2000 ms retry wait and 50 the 5000 ms display
    // limit.
    void Frames(int count, double delta = 0.1) { runtime.RunFrames(count, delta); }
    Engine::Sdk::AdMediationSdk& Sdk() { return Engine::Sdk::AdMediationSdk::Current(); }
    int CallCount(const std::string& name) { return Sdk().CallLog().Count(name); }

    // Declaration order matters: members are built top to bottom and destroyed in reverse. The
    // runtime therefore outlives the modules and service, and the logger and modules exist before
    // the initialisers that take them.
    Engine::EngineRuntime runtime;
    std::shared_ptr<RecordingClientLogger> logger = std::make_shared<RecordingClientLogger>();
    std::shared_ptr<Kelmora::Ads::Applovin::Modules::InterstitialModule> interstitial =
        std::make_shared<Kelmora::Ads::Applovin::Modules::InterstitialModule>(logger);
    std::shared_ptr<Kelmora::Ads::Applovin::Modules::RewardModule> reward =
        std::make_shared<Kelmora::Ads::Applovin::Modules::RewardModule>(logger);
    std::shared_ptr<Kelmora::Ads::Applovin::Modules::BannerModule> banner =
        std::make_shared<Kelmora::Ads::Applovin::Modules::BannerModule>();
    std::shared_ptr<Kelmora::Ads::Applovin::ApplovinAdsService> service =
        std::make_shared<Kelmora::Ads::Applovin::ApplovinAdsService>(
            interstitial, reward, banner, std::make_shared<Kelmora::Ads::Applovin::Result::ApplovinParser>(), logger);
    Engine::CancellationTokenSource session;
    Engine::TaskHandle<void> init;
};

} // namespace AdsTests
