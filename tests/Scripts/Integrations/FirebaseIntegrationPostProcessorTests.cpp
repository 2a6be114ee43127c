/*
 * Checks how the user id travels from the shared id provider to its two consumers: the
 * post-processing step, which writes it to crash reports and analytics, and the data provider,
 * which hands it out on request. Both are built directly over the fixture's provider, and their
 * tasks are expected to be complete right after the start, with no frame run.
 */
#include "Scripts/Integrations/Firebase/FirebaseIntegrationPostProcessor.h"
#include "Scripts/Integrations/IntegrationDataProvider.h"

#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/sdk/AppServicesSdk.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/backend/Runtime/User/UserIdProvider.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Engine::LogType;
using Game::Integrations::IntegrationDataProvider;
using Game::Integrations::Firebase::FirebaseIntegrationPostProcessor;

namespace {

class UserIdTagging : public ::testing::Test {
protected:
    // The capture takes over the log for the length of one test, so the step's message can be
    // looked up; TearDown must take it out again.
    void SetUp() override { log = TestSupport::LogCapture::Install(); }
    void TearDown() override { log->Uninstall(); }

    Engine::EngineRuntime runtime;
    std::shared_ptr<TestSupport::LogCapture> log;
    std::shared_ptr<Kelmora::Backend::User::UserIdProvider> ids =
        std::make_shared<Kelmora::Backend::User::UserIdProvider>();
    Engine::CancellationToken none;
};

TEST_F(UserIdTagging, ThePostProcessStepTagsCrashReportsAndAnalyticsAndCompletesAtOnce) {
    ids->SetUserId("u-1");
    FirebaseIntegrationPostProcessor step(ids);
    Engine::Sdk::AppServicesSdk& sdk = Engine::Sdk::AppServicesSdk::Current();
    // Collection has to be off beforehand, or the later check would not show that the step
    // switched it on.
    ASSERT_FALSE(sdk.Analytics().IsCollectionEnabled());

    Engine::TaskHandle<void> run = Engine::Start(step.PostProcessAsync(none));

    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains(LogType::Log, "Firebase пост настройка"));
    EXPECT_EQ(sdk.Crashlytics().UserId(), "u-1");
    EXPECT_TRUE(sdk.Analytics().IsCollectionEnabled());
    EXPECT_EQ(sdk.Analytics().UserId(), "u-1");
}

TEST_F(UserIdTagging, TheDataProviderGivesTheIdAsItIsWhenAsked) {
    IntegrationDataProvider provider(ids);
    // One fetch is started before the id is set and one after it, on the same provider object. An
    // id remembered at construction would fail the second comparison.
    Engine::TaskHandle<std::string> before = Engine::Start(provider.FetchUserId(none));
    ids->SetUserId("u-1");
    Engine::TaskHandle<std::string> after = Engine::Start(provider.FetchUserId(none));

    ASSERT_TRUE(before.IsCompletedSuccessfully());
    ASSERT_TRUE(after.IsCompletedSuccessfully());
    EXPECT_EQ(before.Result(), "");
    EXPECT_EQ(after.Result(), "u-1");
}

TEST_F(UserIdTagging, ANullProviderIsRefused) {
    EXPECT_THROW(FirebaseIntegrationPostProcessor(nullptr), Engine::ArgumentNullException);
    EXPECT_THROW(IntegrationDataProvider(nullptr), Engine::ArgumentNullException);
}

} // namespace
