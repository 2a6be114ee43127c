/*
 * Tests the integrations initialiser alone, without a container, on two integrations that end when
 * the test says so. Each integration returns a task from its own completion source, so a test can
 * pick which one finishes or fails first. The combined task is expected to react at once, so no
 * frames are run.
 */
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/integrations/Runtime/Scripts/IntegrationsInitializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Kelmora::Integrations::IIntegration;
using Kelmora::Integrations::IntegrationsInitializer;

namespace {

// An integration a test finishes by hand.
class ManualIntegration : public IIntegration {
public:
    bool IsInitialized() const override { return initialized; }
    Engine::Task<void> InitializeAsync(Engine::CancellationToken) override {
        // Counted at the call, before the task ends, so a test can tell that an integration was
        // started while it is still pending.
        ++starts;
        return done.Task();
    }

    Engine::CompletionSource<> done;
    bool initialized = false;
    int starts = 0;
};

class IntegrationsInitializerTest : public ::testing::Test {
protected:
    Engine::EngineRuntime runtime;
    std::shared_ptr<ManualIntegration> first = std::make_shared<ManualIntegration>();
    std::shared_ptr<ManualIntegration> second = std::make_shared<ManualIntegration>();
    // Built from `first` and `second`, so it must stay declared below them: members are
    // initialised in the order of declaration.
    IntegrationsInitializer initializer{std::vector<std::shared_ptr<IIntegration>>{first, second}};
};

TEST_F(IntegrationsInitializerTest, StartsAllAtOnceAndEndsWhenAllHave) {
    Engine::TaskHandle<void> run = Engine::Start(initializer.InitializeAsync({}));
    // Both have been started though neither has finished, which rules out starting them one after
    // another.
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(second->starts, 1);

    // The second one ends first, so the run must wait for both whatever order they end in.
    second->done.TrySetResult();
    EXPECT_FALSE(run.IsCompleted());
    first->done.TrySetResult();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(IntegrationsInitializerTest, FailsAsSoonAsOneFails) {
    Engine::TaskHandle<void> run = Engine::Start(initializer.InitializeAsync({}));

    second->done.TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("attribution down")));

    // `first` is still pending here, so the failure is passed on without waiting for the rest.
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(run.Result(), Engine::InvalidOperationException);
    // Ends the integration still pending after the failure, so it is not left open at teardown.
    first->done.TrySetResult();
}

TEST_F(IntegrationsInitializerTest, IsInitializeNeedsEveryIntegration) {
    struct Case {
        bool first;
        bool second;
        bool expected;
    };
    // All four combinations, so one ready integration is not enough: true with false gives false,
    // and only true with true gives true.
    for (Case c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        first->initialized = c.first;
        second->initialized = c.second;
        EXPECT_EQ(initializer.IsInitialize(), c.expected) << c.first << " " << c.second;
    }
}

} // namespace
