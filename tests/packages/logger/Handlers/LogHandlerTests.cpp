#include "engine/core/Exceptions.h"
#include "packages/logger/ExceptionNotifier.h"
#include "packages/logger/Handlers/ExceptionNotifiableHandler.h"
#include "packages/logger/Handlers/ReleaseLogHandler.h"
#include "tests/packages/logger/RecordingLogHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Kelmora::Logger;
using Kelmora::Logger::Tests::RecordingLogHandler;

namespace {

const Engine::Object* SomeContext() {
    static const int marker = 0;
    return reinterpret_cast<const Engine::Object*>(&marker);
}

} // namespace

TEST(ReleaseLogHandler, DropsLinesOfEveryLevelAndForwardsExceptions) {
    auto inner = std::make_shared<RecordingLogHandler>();
    Handlers::ReleaseLogHandler handler(inner);
    for (Engine::LogType level : {Engine::LogType::Log, Engine::LogType::Warning, Engine::LogType::Error,
                                  Engine::LogType::Assert, Engine::LogType::Exception})
        handler.LogFormat(level, SomeContext(), "{0}", {Engine::FormatArg("line")});
    EXPECT_TRUE(inner->lines.empty());

    auto exception = std::make_exception_ptr(std::runtime_error("disk full"));
    handler.LogException(exception, SomeContext());
    ASSERT_EQ(inner->exceptions.size(), 1u);
    EXPECT_EQ(inner->exceptions[0], exception);
    EXPECT_EQ(inner->contexts[0], SomeContext());
}

TEST(ExceptionNotifiableHandler, ForwardsLinesUnchangedWithoutNotifying) {
    auto inner = std::make_shared<RecordingLogHandler>();
    auto notifier = std::make_shared<ExceptionNotifier>();
    int notified = 0;
    auto subscription = notifier->ExceptionLogged.Subscribe([&](std::exception_ptr) { ++notified; });
    Handlers::ExceptionNotifiableHandler handler(inner, notifier);

    handler.LogFormat(Engine::LogType::Warning, SomeContext(), "{0}: {1}",
                      {Engine::FormatArg("a"), Engine::FormatArg(2)});
    ASSERT_EQ(inner->lines.size(), 1u);
    EXPECT_EQ(inner->lines[0].type, Engine::LogType::Warning);
    EXPECT_EQ(inner->lines[0].context, SomeContext());
    EXPECT_EQ(inner->lines[0].format, "{0}: {1}");
    EXPECT_EQ(inner->lines[0].Text(), "a: 2");
    EXPECT_EQ(notified, 0);
}

TEST(ExceptionNotifiableHandler, NotifiesAfterForwardingTheException) {
    std::vector<std::string> journal;
    auto inner = std::make_shared<RecordingLogHandler>();
    inner->journal = &journal;
    auto notifier = std::make_shared<ExceptionNotifier>();
    std::exception_ptr seen;
    auto subscription = notifier->ExceptionLogged.Subscribe([&](std::exception_ptr exception) {
        seen = exception;
        journal.push_back("ExceptionLogged");
    });
    Handlers::ExceptionNotifiableHandler handler(inner, notifier);

    auto exception = std::make_exception_ptr(Engine::TimeoutException("late"));
    handler.LogException(exception, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"recorder.LogException", "ExceptionLogged"}));
    EXPECT_EQ(seen, exception);
}

TEST(ExceptionNotifier, RaisingWithoutSubscribersDoesNothing) {
    ExceptionNotifier notifier;
    EXPECT_NO_THROW(notifier.NotifyExceptionLogged(std::make_exception_ptr(std::runtime_error("x"))));
}

TEST(LogHandlers, MissingPartsAreRejected) {
    auto inner = std::make_shared<RecordingLogHandler>();
    EXPECT_THROW(Handlers::ReleaseLogHandler(nullptr), Engine::ArgumentNullException);
    EXPECT_THROW(Handlers::ExceptionNotifiableHandler(nullptr, std::make_shared<ExceptionNotifier>()),
                 Engine::ArgumentNullException);
    EXPECT_THROW(Handlers::ExceptionNotifiableHandler(inner, nullptr), Engine::ArgumentNullException);
}
