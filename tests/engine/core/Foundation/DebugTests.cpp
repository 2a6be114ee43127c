/*
 * Checks the path of a log message from the static Debug calls to the installed handler, and from
 * the default handler to stderr. Most tests install a handler that stores what it receives, so
 * they can compare the raw format, arguments and context before any text is built. The handler is
 * process-wide state, which is why the fixture puts the default back after each test. The default
 * handler is checked by capturing stderr and comparing whole lines.
 */
#include "engine/core/Debug.h"
#include "engine/core/DefaultLogHandler.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Debug;
using Engine::LogType;

// One recorded call. The format is kept as an owned string because the handler receives only a
// view, which need not outlive the call.
struct Line {
    LogType type;
    const Engine::Object* context;
    std::string format;
    std::vector<Engine::FormatArg> args;
};

class CapturingHandler : public Engine::ILogHandler {
public:
    void LogFormat(LogType logType, const Engine::Object* context, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override {
        lines.push_back({logType, context, std::string(format), args});
    }
    void LogException(std::exception_ptr exception, const Engine::Object* context) override {
        exceptions.push_back(exception);
        contexts.push_back(context);
    }

    // Builds the final text on demand from the stored parts. The index is not checked, so tests
    // assert the number of lines first.
    std::string Text(std::size_t index) const {
        return Engine::FormatArgs(lines[index].format, lines[index].args);
    }

    std::vector<Line> lines;
    std::vector<std::exception_ptr> exceptions;
    std::vector<const Engine::Object*> contexts;
};

class DebugLog : public ::testing::Test {
protected:
    // Runs before each test with a fresh handler, since gtest builds a new fixture object for each
    // one.
    void SetUp() override { Debug::SetLogHandler(handler); }
    void TearDown() override { Debug::ResetLogHandler(); }

    std::shared_ptr<CapturingHandler> handler = std::make_shared<CapturingHandler>();
};

// Supplies a non-null pointer that is distinct and stable, made from the function's own address.
// There is no Object behind it, so it may be compared but never dereferenced.
const Engine::Object* FakeContext() {
    return reinterpret_cast<const Engine::Object*>(&FakeContext);
}

} // namespace

TEST_F(DebugLog, PlainMessagesReachTheHandlerAsOneArgumentFormat) {
    // The braces are deliberate: if the message were used as the format itself, {0} would be
    // replaced or fail for want of an argument.
    Debug::Log("hello {0}");
    Debug::LogWarning("careful");
    Debug::LogError("broken", FakeContext());
    ASSERT_EQ(handler->lines.size(), 3u);
    EXPECT_EQ(handler->lines[0].type, LogType::Log);
    EXPECT_EQ(handler->lines[0].format, "{0}");
    ASSERT_EQ(handler->lines[0].args.size(), 1u);
    EXPECT_EQ(handler->Text(0), "hello {0}"); // the message itself is never parsed as a format
    EXPECT_EQ(handler->lines[1].type, LogType::Warning);
    EXPECT_EQ(handler->lines[2].type, LogType::Error);
    EXPECT_EQ(handler->lines[2].context, FakeContext());
    EXPECT_EQ(handler->lines[0].context, nullptr);
}

TEST_F(DebugLog, LogFormatPassesFormatAndArgumentsUnformatted) {
    Debug::LogFormat(LogType::Warning, "{0:00}:{1}", 7, true);
    Debug::LogFormat(LogType::Error, FakeContext(), "{0}", "x");
    Debug::LogFormat(LogType::Log, nullptr, "{0}", 1);
    // With the format in second place, nullptr is a format argument here and not a context.
    Debug::LogFormat(LogType::Log, std::string("{0}"), nullptr);
    ASSERT_EQ(handler->lines.size(), 4u);
    EXPECT_EQ(handler->lines[0].format, "{0:00}:{1}");
    // The 00 specifier pads 7 to two digits and true prints as True, giving 07:True.
    EXPECT_EQ(handler->Text(0), "07:True");
    EXPECT_EQ(handler->lines[1].context, FakeContext());
}

TEST_F(DebugLog, LogExceptionPassesThePointerAndContext) {
    auto error = std::make_exception_ptr(Engine::TimeoutException());
    Debug::LogException(error, FakeContext());
    // An empty exception pointer is dropped, so the handler still holds just one entry.
    Debug::LogException(std::exception_ptr());
    ASSERT_EQ(handler->exceptions.size(), 1u);
    EXPECT_EQ(handler->exceptions[0], error);
    EXPECT_EQ(handler->contexts[0], FakeContext());
}

TEST_F(DebugLog, LogExceptionByReferenceInsideCatchKeepsTheThrownObject) {
    try {
        throw Engine::KeyNotFoundException("missing");
    } catch (const std::exception& e) {
        // The static type is only std::exception, so copying from the reference would slice off
        // the real type. Inside a catch block the exception in flight can be kept instead, and the
        // rethrow below proves that its type survived.
        Debug::LogException(e);
    }
    ASSERT_EQ(handler->exceptions.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(handler->exceptions[0]), Engine::KeyNotFoundException);
}

TEST_F(DebugLog, LogExceptionByReferenceOutsideCatchKeepsTheDescription) {
    Engine::ArgumentNullException engineError("settings");
    std::logic_error standardError("bad state");
    // No exception is in flight here, so there is no thrown object to keep; what must survive is
    // the type name and message in the description.
    Debug::LogException(engineError);
    Debug::LogException(standardError);
    ASSERT_EQ(handler->exceptions.size(), 2u);
    EXPECT_EQ(Engine::DescribeException(handler->exceptions[0]),
              "System.ArgumentNullException: Value cannot be null. (Parameter 'settings')");
    EXPECT_EQ(Engine::DescribeException(handler->exceptions[1]), "std::logic_error: bad state");
}

TEST_F(DebugLog, ReplacedHandlerIsRestoredAndResetReturnsToTheDefault) {
    EXPECT_EQ(Debug::LogHandler(), handler);
    // Holding the old handler lets a caller put it back later, as nested scopes would do.
    auto previous = Debug::LogHandler();
    auto inner = std::make_shared<CapturingHandler>();
    Debug::SetLogHandler(inner);
    Debug::Log("to inner");
    Debug::SetLogHandler(previous);
    Debug::Log("to outer");
    EXPECT_EQ(inner->lines.size(), 1u);
    EXPECT_EQ(handler->lines.size(), 1u);

    Debug::ResetLogHandler();
    EXPECT_NE(dynamic_cast<Engine::DefaultLogHandler*>(Debug::LogHandler().get()), nullptr);
    Debug::SetLogHandler(handler);
    // Passing null means the default handler, not silence.
    Debug::SetLogHandler(nullptr);
    EXPECT_NE(dynamic_cast<Engine::DefaultLogHandler*>(Debug::LogHandler().get()), nullptr);
    ::testing::internal::CaptureStderr();
    Debug::Log("to default");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Info] to default\n");
    EXPECT_EQ(handler->lines.size(), 1u);
}

TEST_F(DebugLog, HandlerMayReplaceItselfWhileLogging) {
    class SelfReplacing : public CapturingHandler {
    public:
        void LogFormat(LogType logType, const Engine::Object* context, std::string_view format,
                       const std::vector<Engine::FormatArg>& args) override {
            // Installing the next handler makes Debug let go of this one in the middle of its own
            // call. The base call below still uses this object, so Debug must hold a reference
            // until the call returns.
            Debug::SetLogHandler(next);
            CapturingHandler::LogFormat(logType, context, format, args);
        }
        std::shared_ptr<CapturingHandler> next;
    };
    auto replacing = std::make_shared<SelfReplacing>();
    replacing->next = handler;
    Debug::SetLogHandler(replacing);
    // Drops the test's own reference, so that nothing here keeps the handler alive during the
    // swap.
    replacing.reset();
    Debug::Log("once");
    Debug::Log("twice");
    // The first message goes to the handler that swaps itself out, so only the second one arrives
    // here.
    EXPECT_EQ(handler->lines.size(), 1u);
}

TEST(DefaultLogHandler, WritesOneLinePerMessageWithTheLevelPrefix) {
    Engine::DefaultLogHandler handler;
    ::testing::internal::CaptureStderr();
    handler.LogFormat(LogType::Log, nullptr, "{0}", {Engine::FormatArg("info")});
    handler.LogFormat(LogType::Warning, nullptr, "{0}-{1}", {Engine::FormatArg(1), Engine::FormatArg(2)});
    handler.LogFormat(LogType::Error, nullptr, "{0}", {Engine::FormatArg("bad")});
    handler.LogFormat(LogType::Assert, nullptr, "{0}", {Engine::FormatArg("assert")});
    // Exceptions use the same one-line layout, with the type name ahead of the message.
    handler.LogException(std::make_exception_ptr(Engine::InvalidOperationException("no")), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Info] info\n"
                                                        "[Warning] 1-2\n"
                                                        "[Error] bad\n"
                                                        "[Assert] assert\n"
                                                        "[Exception] System.InvalidOperationException: no\n");
}

TEST(DefaultLogHandler, DebugUsesItUntilReplaced) {
    // This test does not use the fixture, so it selects the default handler itself. The Cyrillic
    // text must come out byte for byte.
    Debug::ResetLogHandler();
    ::testing::internal::CaptureStderr();
    Debug::LogWarning("через движок");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Warning] через движок\n");
}
