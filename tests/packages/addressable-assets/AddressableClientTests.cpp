/*
 * Checks how the addressable client retries, converts, logs and cancels requests, and how its
 * exception interpreter translates content errors. A ScriptedRequest plays a list of attempts,
 * given as a duration in milliseconds and an error or null for success, while the tests advance
 * game time with Frames and read the log, the counters and the task's end. The retry delay is
 * measured from the start of an attempt, so the time the attempt took is taken off the wait. The
 * log tells of the converted error, but apart from an unknown key the caller gets the innermost
 * cause. The interpreter tests at the end check the conversion and the unwrapping on their own.
 */
#include "engine/content/ContentInvalidKeyException.h"
#include "engine/content/ContentOperationException.h"
#include "engine/content/ContentProviderException.h"
#include "engine/content/ContentRemoteProviderException.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/ExceptionAs.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/addressable-assets/Runtime/Client/AddressableClient.h"
#include "packages/addressable-assets/Runtime/Client/AddressableExceptionInterpreter.h"
#include "packages/addressable-assets/Runtime/Exceptions/InvalidGuidAddressableException.h"
#include "packages/addressable-assets/Runtime/Settings/AddressableSettings.h"
#include "tests/packages/addressable-assets/AddressableTest.h"
#include "tests/packages/addressable-assets/ScriptedRequest.h"

#include <gtest/gtest.h>

using namespace Kelmora::AddressableAssets;
using namespace Engine::Content;
using AddressableTests::ScriptedRequest;
using Responses::AddressableResponse;

namespace {

// The url is what converted messages name as the provider, and "ui" is the key they name.
std::shared_ptr<const ResourceLocation> BundleAt(const std::string& url) {
    return std::make_shared<ResourceLocation>(url, "ui", "Engine.Content.Bundle");
}

// Two levels deep on purpose: the remote error decides that a retry is allowed, and the
// IOException inside it is what the caller should finally receive.
std::exception_ptr RemoteFailure() {
    return std::make_exception_ptr(ContentRemoteProviderException(
        "Fetching the bundle ui failed: HTTP 503", BundleAt("http://127.0.0.1/ui.bundle"),
        std::make_exception_ptr(Engine::IOException("connection reset"))));
}

// Gives each test a client with fresh settings. Left alone, these allow one attempt and a delay of
// 1000 ms, as the first test shows.
class AddressableClientTest : public AddressableTests::AddressableTest {
protected:
    std::shared_ptr<Client::AddressableClient> MakeClient(std::shared_ptr<Logging::IAddressableLogger> log) {
        return std::make_shared<Client::AddressableClient>(std::move(log), settings,
                                                           std::make_shared<Client::AddressableExceptionInterpreter>());
    }
    // Starts the request at once. Attempts of 0 ms finish inside this call, so some tests check
    // the outcome without running a frame. The default token can never be cancelled.
    Engine::TaskHandle<AddressableResponse<bool>> Run(std::shared_ptr<ScriptedRequest> request,
                                                      Engine::CancellationToken token = {}) {
        return Engine::TaskHandle<AddressableResponse<bool>>(client->RequestWithResultAsync<bool>(request, token));
    }

    // Must stay above client, whose initializer passes it on. The client shares this object, so a
    // test can change the settings after the client is made, as long as it does so before the run
    // needs them.
    std::shared_ptr<Settings::AddressableSettings> settings = std::make_shared<Settings::AddressableSettings>();
    std::shared_ptr<Client::AddressableClient> client = MakeClient(logger);
};

template <class T>
bool Holds(const std::exception_ptr& error) {
    return Engine::ExceptionAs<T>(error) != nullptr;
}

} // namespace

TEST_F(AddressableClientTest, OneAttemptFailingRemotelyWaitsTheRestOfTheDelayThenThrowsTheInnermostCause) {
    // The attempt lasts 300 ms, which is three frames of 0.1 s. The remaining 700 ms take seven
    // more, so the run is still open after six of them and ends on the seventh.
    auto request = std::make_shared<ScriptedRequest>(std::vector<ScriptedRequest::Attempt>{{300, RemoteFailure()}});
    auto run = Run(request);
    Frames(3);
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[0],
              "Ловим ошибку! ContentRemoteProviderException Fetching the bundle ui failed: HTTP 503 и конвертируем в "
              "ContentRemoteProviderException Fetching the bundle ui failed: HTTP 503 (1)");
    // The rest of the delay is waited out even though no attempts are left.
    EXPECT_EQ(logger->lines[1], "Повторный запрос через 700 Осталось попыток 0");
    // The failed attempt is cleared before the delay begins, not after it.
    EXPECT_EQ(request->ClearCount(), 1);
    Frames(6);
    EXPECT_FALSE(run.IsCompleted());
    Frames(1);
    ASSERT_TRUE(run.IsCompleted());
    ASSERT_EQ(logger->lines.size(), 3u);
    EXPECT_EQ(logger->lines[2], "Закончились попытки, запрос завершён");
    // The converted remote error has no inner error, as the interpreter test below shows, so this
    // cause must come from unwrapping the original one.
    EXPECT_TRUE(Holds<Engine::IOException>(run.Exception()));
    EXPECT_EQ(request->Sent(), 1);
}

TEST_F(AddressableClientTest, RetriedRunReportsItsAttemptTheWholeRunAndTheAttemptsMade) {
    settings->retryCount = 3;
    auto request = std::make_shared<ScriptedRequest>(
        std::vector<ScriptedRequest::Attempt>{{250, RemoteFailure()}, {250, nullptr}});
    auto run = Run(request);
    // Five frames of 250 ms cover the whole run: 250 for the failed attempt, 1000 - 250 = 750 of
    // delay and 250 for the successful attempt.
    Frames(5, 0.25);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_NE(logger->IndexOf("Повторный запрос через 750 Осталось попыток 2"), -1);
    const AddressableResponse<bool>& response = run.Result();
    EXPECT_TRUE(response.Result());
    // The last attempt alone, whereas the accumulated time also includes the failed attempt and
    // the delay.
    EXPECT_EQ(response.RequestTimeInMs(), 250);
    EXPECT_EQ(response.AccumulatedRequestTimeInMs(), 1250);
    // Counts the attempts made, including the first, and not the three allowed.
    EXPECT_EQ(response.RetryCount(), 2);
}

TEST_F(AddressableClientTest, NoAttemptsAllowedStillMakesOneAndCountsIt) {
    for (int count : {0, -2}) {
        settings->retryCount = count;
        // With an empty script the request succeeds at once, so no frames are needed.
        auto succeeding = std::make_shared<ScriptedRequest>(std::vector<ScriptedRequest::Attempt>{});
        auto run = Run(succeeding);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        // The count is of attempts made, so it is 1 and neither 0 nor -2.
        EXPECT_EQ(run.Result().RetryCount(), 1);

        auto failing = std::make_shared<ScriptedRequest>(std::vector<ScriptedRequest::Attempt>{{0, RemoteFailure()}});
        auto failed = Run(failing);
        // Ten frames cover the full delay of 1000 ms after an attempt of 0 ms, and one is to
        // spare.
        Frames(11);
        ASSERT_TRUE(failed.IsCompleted());
        EXPECT_EQ(failing->Sent(), 1);
    }
}

TEST_F(AddressableClientTest, AnAttemptLongerThanTheDelayIsFollowedByNoDelay) {
    settings->retryCount = 2;
    settings->retryDelay = 0.2f;
    // The delay of 200 ms is shorter than the attempt of 300 ms. The difference of -100 is raised
    // to 0, as the log line shows, and the next attempt, which is past the end of the script,
    // succeeds.
    auto request = std::make_shared<ScriptedRequest>(std::vector<ScriptedRequest::Attempt>{{300, RemoteFailure()}});
    auto run = Run(request);
    Frames(3);
    EXPECT_NE(logger->IndexOf("Повторный запрос через 0 Осталось попыток 1"), -1);
    Frames(1);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(request->Sent(), 2);
}

TEST_F(AddressableClientTest, TheRetryDelayStandsStillWhileTheTimeScaleIsZero) {
    settings->retryCount = 2;
    auto request = std::make_shared<ScriptedRequest>(std::vector<ScriptedRequest::Attempt>{{0, RemoteFailure()}});
    // The delay counts scaled game time, so fifty frames bring the second attempt no closer.
    Engine::Time::SetTimeScale(0.0f);
    auto run = Run(request);
    Frames(50);
    // EXPECT and not ASSERT, so a failure here still goes on to the line that restores the time
    // scale.
    EXPECT_EQ(request->Sent(), 1);
    Engine::Time::SetTimeScale(1.0f);
    Frames(11);
    EXPECT_EQ(request->Sent(), 2);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(AddressableClientTest, AnUnknownKeyFailsAtOnceWithTheMissingKeyError) {
    // Three attempts are allowed, so a single one sent shows that the error is not retried.
    settings->retryCount = 3;
    auto request = std::make_shared<ScriptedRequest>(std::vector<ScriptedRequest::Attempt>{
        {0, std::make_exception_ptr(ContentInvalidKeyException("Windows/Missing"))}});
    auto run = Run(request);
    ASSERT_TRUE(run.IsCompleted());
    try {
        // An error of another type is not caught here and fails the test.
        std::rethrow_exception(run.Exception());
    } catch (const Exceptions::InvalidGuidAddressableException& error) {
        EXPECT_EQ(error.key, "Windows/Missing");
        EXPECT_EQ(error.Message(), "Unable to load an addressable asset with key Windows/Missing");
        // Here the caller gets the converted error itself, with the original inside, and not the
        // innermost cause as with other failures.
        EXPECT_TRUE(Holds<ContentInvalidKeyException>(error.InnerException()));
    }
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[0], "Ловим ошибку! ContentInvalidKeyException No content location has the key "
                                "'Windows/Missing'. и конвертируем в InvalidGuidAddressableException Unable to load "
                                "an addressable asset with key Windows/Missing");
    EXPECT_EQ(logger->lines[1], "Необрабатываемая ошибка! No content location has the key 'Windows/Missing'.");
    EXPECT_EQ(request->Sent(), 1);
}

TEST_F(AddressableClientTest, ALocalProviderErrorFailsAtOnceWithItsInnermostCause) {
    settings->retryCount = 3;
    // A provider error that is not remote. It is logged in its converted form, but the
    // JsonException inside it is what the run ends with, again after one attempt.
    auto damaged = std::make_exception_ptr(ContentProviderException(
        "The bundle ui is damaged", BundleAt("file:///content/ui.bundle"),
        std::make_exception_ptr(Engine::JsonException("expected a bundle name", "/bundle", "ui"))));
    auto request = std::make_shared<ScriptedRequest>(std::vector<ScriptedRequest::Attempt>{{0, damaged}});
    auto run = Run(request);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(Holds<Engine::JsonException>(run.Exception()));
    EXPECT_NE(logger->IndexOf("Ловим ошибку! ContentProviderException The bundle ui is damaged и конвертируем в "
                              "Exception Не удалось выполнить запрос через Addressable провайдер "
                              "file:///content/ui.bundle, с ключом ui"),
              -1);
    EXPECT_EQ(request->Sent(), 1);
}

TEST_F(AddressableClientTest, CancellingAnAttemptClearsWithoutATokenAndRethrows) {
    Engine::CancellationTokenSource source;
    auto request = std::make_shared<ScriptedRequest>(std::vector<ScriptedRequest::Attempt>{{1000, nullptr}});
    auto run = Run(request, source.Token());
    // Cancelled 200 ms into an attempt of 1000 ms, so the request itself is still running.
    Frames(2);
    source.Cancel();
    Frames(1);
    ASSERT_TRUE(run.IsCanceled());
    // The cancellation is the only line: it is neither converted as an error nor followed by a
    // retry.
    ASSERT_EQ(logger->lines.size(), 1u);
    EXPECT_EQ(logger->lines[0], "Запрос типа System.Boolean был отменён.");
    ASSERT_EQ(request->ClearCount(), 1);
    // Clearing gets a token that cannot be cancelled, because the run's own token already is and
    // could stop the cleanup as well.
    EXPECT_FALSE(request->ClearTokens()[0].CanBeCanceled());
}

TEST_F(AddressableClientTest, CancellingDuringTheRetryDelayEndsTheRunAtOnce) {
    settings->retryCount = 3;
    Engine::CancellationTokenSource source;
    auto request = std::make_shared<ScriptedRequest>(std::vector<ScriptedRequest::Attempt>{{0, RemoteFailure()}});
    auto run = Run(request, source.Token());
    // The attempt failed inside Run, so the cancellation falls 200 ms into the delay and not into
    // an attempt.
    Frames(2);
    source.Cancel();
    Frames(1);
    ASSERT_TRUE(run.IsCanceled());
    // The cancelled-request line belongs to a cancelled attempt, so it must not appear for a
    // cancelled delay.
    EXPECT_EQ(logger->IndexOf("Запрос типа"), -1);
    // This one clear comes from the failed attempt; cancelling the delay adds none.
    EXPECT_EQ(request->ClearCount(), 1);
    EXPECT_EQ(request->Sent(), 1);
}

TEST_F(AddressableClientTest, WithoutALoggerNothingIsWrittenAndRequestAsyncGivesTheResult) {
    // A client without a logger must still get through a failure and a retry, the steps that would
    // otherwise write lines. It shares the fixture's settings, so the retry count set below
    // applies to it.
    auto silent = MakeClient(nullptr);
    auto request = std::make_shared<ScriptedRequest>(
        std::vector<ScriptedRequest::Attempt>{{0, RemoteFailure()}, {0, nullptr}});
    settings->retryCount = 2;
    // RequestAsync gives the bare value, without the times and the attempt count of
    // RequestWithResultAsync.
    Engine::TaskHandle<bool> run(silent->RequestAsync<bool>(request, {}));
    Frames(12);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(run.Result());
    EXPECT_TRUE(logger->lines.empty());
}

TEST(AddressableExceptionInterpreter, SixRulesFirstMatchWins) {
    const Client::AddressableExceptionInterpreter interpreter;
    auto location = std::make_shared<ResourceLocation>("Windows/Pause.prefab.json", "Windows/Pause",
                                                       "Engine.ObjectTemplate");
    auto remote = std::make_exception_ptr(ContentRemoteProviderException("HTTP 404 for ui.bundle", location));
    struct Case {
        const char* rule;
        std::exception_ptr error;
        std::string typeName;
        std::string message;
        // True when the result keeps the given error as its inner error, false when the result is
        // a new remote error with no inner one.
        bool wrapsTheError;
    };
    // The number in brackets tells which rule made the message: 0 for a remote error found at any
    // depth inside, 1 for one given directly, 2 for an operation error with nothing inside, 3 for
    // the fallback. The provider and key rules add no number.
    const Case cases[] = {
        {"remote among the inner errors", std::make_exception_ptr(ContentOperationException("load failed", remote)),
         "ContentRemoteProviderException", "HTTP 404 for ui.bundle (0)", false},
        {"remote deeper down", std::make_exception_ptr(Engine::Exception("outer",
                                   std::make_exception_ptr(ContentOperationException("load failed", remote)))),
         "ContentRemoteProviderException", "HTTP 404 for ui.bundle (0)", false},
        {"remote itself", remote, "ContentRemoteProviderException", "HTTP 404 for ui.bundle (1)", false},
        {"provider", std::make_exception_ptr(ContentProviderException("missing asset", location)), "Exception",
         "Не удалось выполнить запрос через Addressable провайдер Windows/Pause.prefab.json, с ключом Windows/Pause",
         true},
        {"bare operation", std::make_exception_ptr(ContentOperationException("catalog unreadable")),
         "ContentRemoteProviderException", "catalog unreadable (2)", false},
        {"invalid key", std::make_exception_ptr(ContentInvalidKeyException("MainMenu")),
         "InvalidGuidAddressableException", "Unable to load an addressable asset with key MainMenu", true},
        {"anything else", std::make_exception_ptr(Engine::InvalidOperationException("no")), "Exception",
         "Не удалось выполнить Addressable операцию (3)", true},
    };
    for (const Case& c : cases) {
        std::exception_ptr result = interpreter.InterpretException(c.error);
        try {
            std::rethrow_exception(result);
        } catch (const Engine::Exception& interpreted) {
            EXPECT_EQ(interpreted.TypeName(), c.typeName) << c.rule;
            EXPECT_EQ(interpreted.Message(), c.message) << c.rule;
            // Exception pointers are equal only when they refer to the same exception object, so a
            // copy with the same text would not pass.
            EXPECT_EQ(interpreted.InnerException() == c.error, c.wrapsTheError) << c.rule;
            if (!c.wrapsTheError) {
                EXPECT_EQ(interpreted.InnerException(), nullptr) << c.rule;
                const auto* made = dynamic_cast<const ContentRemoteProviderException*>(&interpreted);
                ASSERT_NE(made, nullptr) << c.rule;
                // The remote error in these cases was given a location, yet the result has none.
                // It is therefore a new exception that takes over the message, not the original
                // passed through.
                EXPECT_EQ(made->Location(), nullptr) << c.rule;
            }
        }
    }
}

TEST(AddressableExceptionInterpreter, UnwrapGivesTheInnermostError) {
    const Client::AddressableExceptionInterpreter interpreter;
    auto innermost = std::make_exception_ptr(Engine::IOException("disk"));
    // Three levels: an operation error around a plain one around the IOException. The comparison
    // is by identity, so the very same object must come back.
    auto chain = std::make_exception_ptr(
        ContentOperationException("a", std::make_exception_ptr(Engine::Exception("b", innermost))));
    EXPECT_EQ(interpreter.UnwrapInnerException(chain), innermost);
    // An error with nothing inside is its own innermost error.
    EXPECT_EQ(interpreter.UnwrapInnerException(innermost), innermost);
}
