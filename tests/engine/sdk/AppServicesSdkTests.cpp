#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/sdk/AppServicesSdk.h"
#include "engine/tasks/TaskHandle.h"

#include <gtest/gtest.h>

#include <sstream>

using Engine::Sdk::AppServicesDependencyStatus;
using Engine::Sdk::AppServicesSdk;

namespace {

class AppServicesSdkTest : public ::testing::Test {
protected:
    Engine::EngineRuntime runtime;
    AppServicesSdk& sdk = AppServicesSdk::Current();
};

TEST_F(AppServicesSdkTest, TheCheckAnswersAfterTheCallbackDelay) {
    struct Case {
        int delay;
        std::optional<AppServicesDependencyStatus> scripted;
        AppServicesDependencyStatus expected;
    };
    // The cases run one after another on the same SDK, which is why three checks are counted at
    // the end. With delay 3 the check is still open after two frames and completes on the third.
    for (Case c : {Case{1, std::nullopt, AppServicesDependencyStatus::Available},
                   Case{3, AppServicesDependencyStatus::OutdatedServices, AppServicesDependencyStatus::OutdatedServices},
                   Case{0, AppServicesDependencyStatus::MissingServices, AppServicesDependencyStatus::MissingServices}}) {
        sdk.Callbacks().SetDelayFrames(c.delay);
        if (c.scripted)
            sdk.ScriptDependencyStatus(*c.scripted);
        auto check = Engine::Start(sdk.CheckAndFixDependenciesAsync());
        // Holds for delay 0 as well: the answer never comes inside the call, so delays 0 and 1
        // both complete on the first frame.
        EXPECT_FALSE(check.IsCompleted());
        // For delay 0 there is no earlier frame to look at, and delay - 1 would ask for -1 frames.
        if (c.delay > 0) {
            runtime.RunFrames(c.delay - 1, 0.02);
            EXPECT_FALSE(check.IsCompleted()) << "delay " << c.delay;
        }
        runtime.RunFrames(1, 0.02);
        ASSERT_TRUE(check.IsCompleted()) << "delay " << c.delay;
        EXPECT_EQ(check.Result(), c.expected);
    }
    EXPECT_EQ(sdk.DependencyCheckCount(), 3);
}

TEST_F(AppServicesSdkTest, AScriptedFailureFailsTheCheck) {
    // The delay is left at its default, and a single frame is enough for the failure to arrive.
    // The error ends up in the task and is not thrown at the caller that started it.
    sdk.ScriptDependencyFailure(std::make_exception_ptr(Engine::InvalidOperationException("broken")));
    auto check = Engine::Start(sdk.CheckAndFixDependenciesAsync());
    runtime.RunFrames(1, 0.02);
    EXPECT_TRUE(check.IsFaulted());
    EXPECT_EQ(Engine::Sdk::ToString(AppServicesDependencyStatus::DisabledServices), "DisabledServices");
}

TEST_F(AppServicesSdkTest, TheDefaultAppIsCreatedOnce) {
    EXPECT_EQ(sdk.DefaultInstance(), "[DEFAULT]");
    // Called again on purpose: the count below must stay at 1.
    sdk.DefaultInstance();
    EXPECT_EQ(sdk.DefaultAppCreationCount(), 1);
}

TEST_F(AppServicesSdkTest, CrashReportingKeepsWhatItIsGivenAndEchoesIt) {
    std::ostringstream echo;
    auto& crashes = sdk.Crashlytics();
    EXPECT_FALSE(crashes.IsCrashlyticsCollectionEnabled());
    // Set before anything is logged, because the expected echo text includes the first line.
    crashes.SetEcho(&echo);
    crashes.SetCrashlyticsCollectionEnabled(true);
    crashes.Log("first line");
    crashes.LogException(std::make_exception_ptr(Engine::ArgumentException("bad value")));
    crashes.SetCustomKey("build_type", "prod");
    crashes.SetUserId("u-1");
    sdk.Analytics().SetAnalyticsCollectionEnabled(true);
    sdk.Analytics().SetUserId("u-1");

    EXPECT_TRUE(crashes.IsCrashlyticsCollectionEnabled());
    EXPECT_EQ(crashes.Lines(), std::vector<std::string>({"first line"}));
    ASSERT_EQ(crashes.Exceptions().size(), 1u);
    // The type is reported under its System name, not the C++ name of the class that was thrown.
    EXPECT_EQ(crashes.Exceptions()[0].type, "System.ArgumentException");
    EXPECT_EQ(crashes.Exceptions()[0].message, "bad value");
    EXPECT_EQ(crashes.CustomKeys().at("build_type"), "prod");
    EXPECT_EQ(crashes.UserId(), "u-1");
    EXPECT_TRUE(sdk.Analytics().IsCollectionEnabled());
    EXPECT_EQ(sdk.Analytics().UserId(), "u-1");
    // Only the log line and the exception are echoed; keys, user ids and the collection switch are
    // not.
    EXPECT_EQ(echo.str(), "[Crashlytics] first line\n[Crashlytics] System.ArgumentException: bad value\n");
    // SetEcho and the queries are absent from the log; only calls that hand something to the
    // services are listed.
    EXPECT_EQ(sdk.CallLog().Names(),
              std::vector<std::string>({"SetCrashlyticsCollectionEnabled", "Crashlytics.Log", "Crashlytics.LogException",
                                        "Crashlytics.SetCustomKey", "Crashlytics.SetUserId",
                                        "Analytics.SetAnalyticsCollectionEnabled", "Analytics.SetUserId"}));
}

} // namespace
