/*
 * Tests the provider's two jobs: guarding the renewal of the access token, and keeping the session
 * on disk. Acquiring marks a renewal as pending, others can wait on the task handed out meanwhile,
 * and releasing resumes them and frees the guard for the next renewal.
 */
#include "engine/core/Application.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/backend/Runtime/Session/SessionDataProvider.h"
#include "tests/engine/tasks/TaskTest.h"

#include <gtest/gtest.h>

using Kelmora::Backend::Session::SessionData;
using Kelmora::Backend::Session::SessionDataProvider;

namespace {

class RenewalGuardTest : public TaskTest {
protected:
    SessionDataProvider provider{
        std::make_shared<SessionDataProvider::Storage>(Engine::Application::persistentDataPath())};
};

// Takes the task by value, so the coroutine owns it while suspended. The counter belongs to the
// caller and must outlive the wait.
Engine::Task<void> WaitFor(Engine::Task<void> pending, int* resumed) {
    co_await std::move(pending);
    ++*resumed;
}

} // namespace

TEST_F(RenewalGuardTest, ASecondRenewalFailsNamingBothRequests) {
    Engine::Task<void> pending;
    // Answers whether a renewal is pending and, through the argument, hands out the task to wait
    // on.
    EXPECT_FALSE(provider.IsPendingAuthorization(pending));
    provider.AcquireAuthorizationRequest("URL: a\n{}\n");
    EXPECT_TRUE(provider.IsPendingAuthorization(pending));
    try {
        provider.AcquireAuthorizationRequest("URL: b\n\n");
        FAIL() << "no failure";
    } catch (const Engine::InvalidOperationException& error) {
        // The message joins both descriptions as they were given: the attempt's own two line ends
        // plus one separator make the three before the second heading.
        EXPECT_EQ(error.Message(), "Попытка повторно зайти в секцию получения авторизационного токена.\n"
                                   "Попытка:URL: b\n\n\nОжидающий:URL: a\n{}\n");
    }
}

TEST_F(RenewalGuardTest, ReleasingLetsTheWaitersGoAndFreesTheGuard) {
    provider.AcquireAuthorizationRequest("first");
    int resumed = 0;
    Engine::Task<void> pending;
    ASSERT_TRUE(provider.IsPendingAuthorization(pending));
    auto waiter = Engine::Start(WaitFor(std::move(pending), &resumed));
    EXPECT_EQ(resumed, 0);
    provider.ReleaseAuthorizationRequest();
    // No frame is run in between, so the waiter is resumed inside the release call itself.
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(provider.IsPendingAuthorization(pending));
    EXPECT_NO_THROW(provider.AcquireAuthorizationRequest("second"));
}

TEST_F(RenewalGuardTest, SettingTheSessionWritesItAndLoadingReadsItBack) {
    // With nothing stored yet, loading reports false and does not throw.
    EXPECT_FALSE(provider.LoadCachedData());
    provider.SetCachedData(SessionData::Create("u-5", "auth", true));
    // A second provider on the same folder starts with empty memory, so what it returns was read
    // from disk.
    SessionDataProvider next(std::make_shared<SessionDataProvider::Storage>(Engine::Application::persistentDataPath()));
    ASSERT_TRUE(next.LoadCachedData());
    EXPECT_EQ(next.GetSessionData()->userId, "u-5");
    EXPECT_EQ(next.GetSessionData()->authToken, "auth");
}
