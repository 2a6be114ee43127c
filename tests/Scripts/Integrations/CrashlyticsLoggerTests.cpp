/*
 * Exercises the crash-report log handler, which stands in front of another handler and forwards
 * lines and exceptions to the crash-reporting SDK. A hand-completed dependency check feeds the
 * handler's enabling task, and a recording handler sits behind it, so a test can compare what was
 * forwarded with what went inward at each stage. Forwarding depends on two separate things: the
 * check having completed, and collection being switched on in the SDK. The tests complete the
 * check after starting the enabling task and run no frames, so its effects are expected as soon as
 * the check is completed.
 */
#include "Scripts/Integrations/Firebase/CrashlyticsLogger.h"

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/sdk/AppServicesSdk.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/TaskHandle.h"
#include "packages/data-storage/Runtime/Versioning/DataVersionSettings.h"
#include "packages/integrations/Runtime/Scripts/Adapters/Firebase/IFirebaseInitializer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::LogType;
using Game::Integrations::Firebase::CrashlyticsLogger;

namespace {

// A dependency check the test completes by hand.
class ManualInitializer : public Kelmora::Integrations::Adapters::Firebase::IFirebaseInitializer {
public:
    // Reports that the check has ended, not what it answered: after TrySetResult(false) this is
    // true.
    bool IsInitialized() const override { return check.IsCompleted(); }
    Engine::Task<bool> InitializeAsync(Engine::CancellationToken) override { return check.Task(); }

    Engine::CompletionSource<bool> check;
};

// The next handler inward: records what it is given, unformatted.
class RecordingHandler : public Engine::ILogHandler {
public:
    void LogFormat(LogType logType, const Engine::Object*, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override {
        // The view is copied into a string because the text behind it need not outlive the call.
        // For the arguments only their number is kept, enough to show that they came through with
        // the format unfilled.
        lines.push_back({logType, std::string(format), args.size()});
    }
    void LogException(std::exception_ptr exception, const Engine::Object*) override {
        exceptions.push_back(exception);
    }

    struct Line {
        LogType type;
        std::string format;
        std::size_t argCount;
    };
    std::vector<Line> lines;
    std::vector<std::exception_ptr> exceptions;
};

class CrashlyticsLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        logger = std::make_shared<CrashlyticsLogger>(initializer, settings, inner);
        // Collection is a switch of the SDK, apart from the handler's own enabling. It is turned
        // on here so that the check alone decides whether a line is forwarded; one test turns it
        // off again.
        Crash().SetCrashlyticsCollectionEnabled(true);
    }

    // The returned task stays pending until the test completes initializer->check, so a test can
    // log both before and after that moment.
    Engine::TaskHandle<void> Enable() { return Engine::Start(logger->EnableCrashlyticsLogging(token.Token())); }
    void Write(std::string_view format, std::vector<Engine::FormatArg> args) {
        logger->LogFormat(LogType::Log, nullptr, format, args);
    }
    static Engine::Sdk::AppServicesCrashReporting& Crash() {
        return Engine::Sdk::AppServicesSdk::Current().Crashlytics();
    }

    Engine::EngineRuntime runtime;
    Engine::CancellationTokenSource token;
    std::shared_ptr<ManualInitializer> initializer = std::make_shared<ManualInitializer>();
    std::shared_ptr<Kelmora::DataStorage::Versioning::DataVersionSettings> settings =
        std::make_shared<Kelmora::DataStorage::Versioning::DataVersionSettings>();
    std::shared_ptr<RecordingHandler> inner = std::make_shared<RecordingHandler>();
    // The fixture holds the only lasting reference to the handler, and one test relies on this to
    // destroy it while the check is still pending.
    std::shared_ptr<CrashlyticsLogger> logger;
};

TEST_F(CrashlyticsLoggerTest, ALineIsForwardedOnlyOnceTheCheckHasCompleted) {
    Engine::TaskHandle<void> enabling = Enable();
    Write("{0} {1}", {"[LOG]", "early"});
    EXPECT_TRUE(Crash().Lines().empty());
    EXPECT_FALSE(logger->IsEnabled());

    initializer->check.TrySetResult(true);
    // The same text as before the check, so the single entry expected in Lines() must come from
    // this second call. The early line is not kept back and sent later.
    Write("{0} {1}", {"[LOG]", "early"});

    EXPECT_TRUE(enabling.IsCompletedSuccessfully());
    EXPECT_EQ(Crash().Lines(), (std::vector<std::string>{"[LOG] early"}));
    ASSERT_EQ(inner->lines.size(), 2u);
    // The inner handler gets both lines, the early and the late, with the placeholders still
    // unfilled. Formatting is done for the crash report alone.
    for (const RecordingHandler::Line& line : inner->lines) {
        EXPECT_EQ(line.type, LogType::Log);
        EXPECT_EQ(line.format, "{0} {1}");
        EXPECT_EQ(line.argCount, 2u);
    }
}

TEST_F(CrashlyticsLoggerTest, AFalseCheckStillEnablesAndSetsTheKeys) {
    settings->SetDataVersion("1");
    Engine::TaskHandle<void> enabling = Enable();
    EXPECT_TRUE(Crash().CustomKeys().empty());

    // The answer false still completes the check, and completion is what enables the handler. Only
    // a failed or cancelled check keeps it off.
    initializer->check.TrySetResult(false);

    EXPECT_TRUE(logger->IsEnabled());
    EXPECT_EQ(Crash().CustomKeys(),
              (std::map<std::string, std::string>{{"build_type", "prod"}, {"data_version", "1"}}));
}

TEST_F(CrashlyticsLoggerTest, TheDataVersionKeyFollowsTheSettings) {
    settings->SetDataVersion("7");
    // Called directly, without the enabling task: the keys can be set while forwarding is still
    // off.
    logger->SetCustomKeys();
    EXPECT_EQ(Crash().CustomKeys().at("data_version"), "7");
}

TEST_F(CrashlyticsLoggerTest, WithCollectionOffNothingIsForwardedAndEverythingGoesInward) {
    Crash().SetCrashlyticsCollectionEnabled(false);
    Engine::TaskHandle<void> enabling = Enable();
    initializer->check.TrySetResult(true);
    // The handler counts as enabled although collection is off. This makes sure that the empty
    // lists below come from the collection switch and not from a pending check.
    ASSERT_TRUE(logger->IsEnabled());

    Write("{0}", {"line"});
    logger->LogException(std::make_exception_ptr(std::runtime_error("boom")), nullptr);

    EXPECT_TRUE(Crash().Lines().empty());
    EXPECT_TRUE(Crash().Exceptions().empty());
    EXPECT_EQ(inner->lines.size(), 1u);
    EXPECT_EQ(inner->exceptions.size(), 1u);
}

TEST_F(CrashlyticsLoggerTest, AnExceptionIsForwardedOnceEnabledAndAlwaysGoesInward) {
    const std::exception_ptr early = std::make_exception_ptr(Engine::InvalidOperationException("early"));
    const std::exception_ptr late = std::make_exception_ptr(Engine::InvalidOperationException("late"));
    Engine::TaskHandle<void> enabling = Enable();
    logger->LogException(early, nullptr);
    initializer->check.TrySetResult(true);
    logger->LogException(late, nullptr);

    // One entry for two logged exceptions: "early" came before the check completed and went inward
    // only.
    ASSERT_EQ(Crash().Exceptions().size(), 1u);
    EXPECT_EQ(Crash().Exceptions()[0].message, "late");
    // Exception pointers compare equal when they refer to the same exception object, so this
    // proves that the originals were passed on in order, not copies rebuilt from their messages.
    EXPECT_EQ(inner->exceptions, (std::vector<std::exception_ptr>{early, late}));
}

TEST_F(CrashlyticsLoggerTest, AFailedOrCancelledCheckLeavesForwardingOff) {
    struct Case {
        const char* name;
        bool cancel;
    };
    for (const Case& item : {Case{"failed", false}, Case{"cancelled", true}}) {
        SCOPED_TRACE(item.name);
        // Each case needs its own check, since a completion source can be completed just once, and
        // its own handler to go with it. The SDK state is shared by both cases and must still be
        // empty after the second.
        auto check = std::make_shared<ManualInitializer>();
        auto handler = std::make_shared<CrashlyticsLogger>(check, settings, inner);
        Engine::TaskHandle<void> enabling = Engine::Start(handler->EnableCrashlyticsLogging(token.Token()));
        if (item.cancel)
            check->check.TrySetCanceled();
        else
            check->check.TrySetException(std::make_exception_ptr(std::runtime_error("no services")));

        // The task must end along with the check, yet not successfully: the failure or
        // cancellation reaches whoever awaits the enabling, and no keys are set on the way.
        EXPECT_TRUE(enabling.IsCompleted());
        EXPECT_FALSE(enabling.IsCompletedSuccessfully());
        EXPECT_FALSE(handler->IsEnabled());
        handler->LogFormat(LogType::Log, nullptr, "{0}", {"line"});
        EXPECT_TRUE(Crash().Lines().empty());
        EXPECT_TRUE(Crash().CustomKeys().empty());
    }
}

TEST_F(CrashlyticsLoggerTest, AHandlerGoneBeforeTheCheckEndsIsLeftAlone) {
    Engine::TaskHandle<void> enabling = Enable();
    // Destroys the handler while its enabling task is waiting. When the check then ends, the task
    // must finish normally without touching the handler, which the missing keys confirm.
    logger.reset();
    initializer->check.TrySetResult(true);

    EXPECT_TRUE(enabling.IsCompletedSuccessfully());
    EXPECT_TRUE(Crash().CustomKeys().empty());
}

TEST_F(CrashlyticsLoggerTest, AFormatThatCannotBeFilledIsForwardedAsItsRawText) {
    Engine::TaskHandle<void> enabling = Enable();
    initializer->check.TrySetResult(true);
    // Three ways in which filling fails: index 1 with a single argument, where only {0} exists; a
    // brace that is never closed; and a specifier that does not fit an integer.
    const struct {
        const char* format;
        std::vector<Engine::FormatArg> args;
    } cases[] = {
        {"{1} beyond the arguments", {"only one"}},
        {"unclosed {0", {"x"}},
        {"{0:Q} bad specifier", {12}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.format);
        EXPECT_NO_THROW(Write(item.format, item.args));
        ASSERT_FALSE(Crash().Lines().empty());
        // Each pass adds one line, so back() belongs to the current case, and the total after the
        // loop is 3. A throw from the formatter would instead have cost the caller its log call.
        EXPECT_EQ(Crash().Lines().back(), item.format);
        EXPECT_EQ(inner->lines.back().format, item.format);
    }
    EXPECT_EQ(Crash().Lines().size(), 3u);
}

TEST(CrashlyticsLoggerArguments, NullArgumentsAreRefused) {
    auto initializer = std::make_shared<ManualInitializer>();
    auto settings = std::make_shared<Kelmora::DataStorage::Versioning::DataVersionSettings>();
    auto inner = std::make_shared<RecordingHandler>();
    // Each call has one null among otherwise valid arguments, so the exception can only come from
    // that argument.
    EXPECT_THROW(CrashlyticsLogger(nullptr, settings, inner), Engine::ArgumentNullException);
    EXPECT_THROW(CrashlyticsLogger(initializer, nullptr, inner), Engine::ArgumentNullException);
    EXPECT_THROW(CrashlyticsLogger(initializer, settings, nullptr), Engine::ArgumentNullException);
}

} // namespace
