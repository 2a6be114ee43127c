/*
 * Runs the same installer with the editor flag on and checks that stubs take the place of the SDK
 * adapters. The stubs finish without a frame being run, log their own lines and leave both SDK
 * objects uncalled. The flag is set in SetUp, before a test calls Start(), so the installer
 * already sees it.
 */
#include "packages/integrations/Runtime/Scripts/Adapters/AppsFlyer/IAppsFlyer.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebase.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebaseInitializer.h"
#include "packages/integrations/Runtime/Scripts/CrashReporting/ICrashReporting.h"
#include "packages/integrations/Runtime/Scripts/IIntegrationsInitializer.h"
#include "tests/packages/integrations/IntegrationsFixture.h"

#include <gtest/gtest.h>

using namespace IntegrationsTests;
using Engine::LogType;
using Kelmora::Integrations::IIntegrationsInitializer;
using Kelmora::Integrations::Adapters::Firebase::IFirebase;
using Kelmora::Integrations::Adapters::Firebase::IFirebaseInitializer;
using Kelmora::Integrations::CrashReporting::ICrashReporting;

namespace {

class EditorIntegrations : public IntegrationsTest {
protected:
    void SetUp() override {
        // The base SetUp installs the log capture that the tests read, so it must still be called
        // from here.
        IntegrationsTest::SetUp();
        SetEditor(true);
    }
};

TEST_F(EditorIntegrations, StubsLogTheirLinesAndNoSdkIsCalled) {
    Start();
    auto integrations = Get<IIntegrationsInitializer>();
    Engine::TaskHandle<void> started = Engine::Start(integrations->InitializeAsync(session.Token()));

    // Checked without running a frame: the stubs must finish inside Engine::Start.
    EXPECT_TRUE(started.IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains(LogType::Log, "Editor Firebase crash reporting initialized"));
    EXPECT_TRUE(log->Contains(LogType::Log, "Editor AppsFlyer integration initialized"));
    EXPECT_TRUE(log->Contains(LogType::Log, "Editor Firebase integration initialized"));
    // Differs from the line above by the word "integration". It belongs to the initialiser, which
    // the integrations run does not ask in the editor.
    EXPECT_FALSE(log->Contains(LogType::Log, "Editor Firebase initialized")) << "nothing asked the initialiser";
    EXPECT_TRUE(integrations->IsInitialize());
    // The post-process steps are bound here too, but the editor run does not start them.
    EXPECT_TRUE(journal->empty());

    Engine::TaskHandle<bool> asked = Engine::Start(Get<IFirebaseInitializer>()->InitializeAsync(session.Token()));

    ASSERT_TRUE(asked.IsCompleted());
    EXPECT_TRUE(asked.Result());
    EXPECT_TRUE(log->Contains(LogType::Log, "Editor Firebase initialized"));
    EXPECT_TRUE(Get<IFirebaseInitializer>()->IsInitialized());
    EXPECT_TRUE(Attribution().Calls().empty());
    EXPECT_TRUE(AppServices().Calls().empty());
    EXPECT_EQ(AppServices().DependencyCheckCount(), 0);
}

TEST_F(EditorIntegrations, OneStubServesAsIntegrationInitialiserAndCrashReporter) {
    Start();

    auto asIntegration = Get<IFirebase>();
    auto asInitializer = Get<IFirebaseInitializer>();
    auto asReporter = Get<ICrashReporting>();

    // Different interfaces of one object can have different addresses, so comparing the raw
    // pointers could fail for the same object. The dynamic_cast goes from IFirebase to the other
    // interface first, and then both sides point to the same part.
    EXPECT_EQ(static_cast<const void*>(asInitializer.get()),
              static_cast<const void*>(dynamic_cast<IFirebaseInitializer*>(asIntegration.get())));
    EXPECT_EQ(static_cast<const void*>(asReporter.get()),
              static_cast<const void*>(dynamic_cast<ICrashReporting*>(asIntegration.get())));
    // True although InitializeAsync has not been called in this test.
    EXPECT_TRUE(Get<Kelmora::Integrations::Adapters::AppsFlyer::IAppsFlyer>()->IsInitialized());
}

} // namespace
