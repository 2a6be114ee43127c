#include "engine/core/Debug.h"
#include "engine/core/DefaultLogHandler.h"
#include "engine/core/Exceptions.h"
#include "packages/logger/ClientLogger.h"
#include "packages/logger/ExceptionNotifier.h"
#include "packages/logger/Handlers/ExceptionNotifiableHandler.h"
#include "packages/logger/Handlers/ReleaseLogHandler.h"
#include "packages/logger/MessageSerializer.h"
#include "tests/packages/logger/RecordingLogHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Kelmora::Logger;
using Kelmora::Logger::Tests::RecordingLogHandler;

namespace {

class ClientLoggerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetLogHandler(engineHandler); }
    void TearDown() override { Engine::Debug::ResetLogHandler(); }

    // The base chain, outermost first: Release -> ExceptionNotifiable -> the engine's handler.
    std::shared_ptr<Engine::ILogHandler> BaseChain() {
        auto notifiable = std::make_shared<Handlers::ExceptionNotifiableHandler>(engineHandler, notifier);
        return std::make_shared<Handlers::ReleaseLogHandler>(notifiable);
    }

    std::shared_ptr<MessageSerializer> serializer =
        std::make_shared<MessageSerializer>(MessageSerializer::DefaultJsonSerializer());
    std::shared_ptr<RecordingLogHandler> engineHandler = std::make_shared<RecordingLogHandler>();
    std::shared_ptr<ExceptionNotifier> notifier = std::make_shared<ExceptionNotifier>();
};

} // namespace

TEST_F(ClientLoggerTest, LinesPassTheChainAsLabelAndMessageAtTheirLevel) {
    auto chain = std::make_shared<RecordingLogHandler>();
    ClientLogger logger(serializer, chain);
    logger.Log("x");
    logger.LogError("Не удалось");

    ASSERT_EQ(chain->lines.size(), 2u);
    EXPECT_EQ(chain->lines[0].type, Engine::LogType::Log);
    EXPECT_EQ(chain->lines[0].context, nullptr);
    EXPECT_EQ(chain->lines[0].format, "{0} {1}");
    ASSERT_EQ(chain->lines[0].args.size(), 2u);
    EXPECT_EQ(chain->lines[0].Text(), "[LOG] x");
    EXPECT_EQ(chain->lines[1].type, Engine::LogType::Error);
    EXPECT_EQ(chain->lines[1].Text(), "[ERROR] Не удалось");
    // Its lines go straight to the chain, not through the engine log.
    EXPECT_TRUE(engineHandler->lines.empty());
}

TEST_F(ClientLoggerTest, MessageIsNeverReadAsAFormat) {
    auto chain = std::make_shared<RecordingLogHandler>();
    ClientLogger logger(serializer, chain);
    logger.Log("{0} {1} {x");
    EXPECT_EQ(chain->lines.at(0).Text(), "[LOG] {0} {1} {x");
}

TEST_F(ClientLoggerTest, BaseChainDropsEveryFormattedLineIncludingTheLoggersOwn) {
    ClientLogger logger(serializer, BaseChain());
    logger.Log("x");
    logger.LogError("y");
    Engine::Debug::Log("info");
    Engine::Debug::LogWarning("warning");
    Engine::Debug::LogError("error");
    EXPECT_TRUE(engineHandler->lines.empty());
}

TEST_F(ClientLoggerTest, ExceptionThroughTheEngineReachesItsHandlerOnceThenExceptionLoggedOnce) {
    std::vector<std::string> journal;
    engineHandler->journal = &journal;
    std::vector<std::exception_ptr> notified;
    auto subscription = notifier->ExceptionLogged.Subscribe([&](std::exception_ptr exception) {
        notified.push_back(exception);
        journal.push_back("ExceptionLogged");
    });
    ClientLogger logger(serializer, BaseChain());

    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException("boom")));

    EXPECT_EQ(journal, (std::vector<std::string>{"recorder.LogException", "ExceptionLogged"}));
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(Engine::DescribeException(notified[0]), "System.InvalidOperationException: boom");
    EXPECT_EQ(engineHandler->exceptions.at(0), notified[0]);
}

TEST_F(ClientLoggerTest, DisposeRestoresThePreviousHandlerAndWritesTheRestoreLineToIt) {
    auto chain = std::make_shared<RecordingLogHandler>();
    ClientLogger logger(serializer, chain);
    EXPECT_EQ(Engine::Debug::LogHandler(), chain);

    logger.Dispose();
    EXPECT_EQ(Engine::Debug::LogHandler(), engineHandler);
    ASSERT_EQ(engineHandler->lines.size(), 1u);
    EXPECT_EQ(engineHandler->lines[0].type, Engine::LogType::Log);
    EXPECT_EQ(engineHandler->lines[0].Text(), "[LOG] Default logger restored to RecordingLogHandler");
    EXPECT_TRUE(chain->lines.empty());

    logger.Dispose();
    EXPECT_EQ(engineHandler->lines.size(), 1u);
}

TEST_F(ClientLoggerTest, DestructionDisposesOnce) {
    auto chain = std::make_shared<RecordingLogHandler>();
    {
        ClientLogger logger(serializer, chain);
        logger.Dispose();
    }
    { ClientLogger logger(serializer, chain); }
    EXPECT_EQ(Engine::Debug::LogHandler(), engineHandler);
    EXPECT_EQ(engineHandler->lines.size(), 2u);
}

TEST_F(ClientLoggerTest, NestedLoggersRestoreInReverseOrder) {
    auto outer = std::make_shared<RecordingLogHandler>();
    auto inner = std::make_shared<RecordingLogHandler>();
    ClientLogger first(serializer, outer);
    ClientLogger second(serializer, inner);
    second.Dispose();
    EXPECT_EQ(Engine::Debug::LogHandler(), outer);
    first.Dispose();
    EXPECT_EQ(Engine::Debug::LogHandler(), engineHandler);
}

TEST_F(ClientLoggerTest, NullChainIsRejectedAndLeavesTheEngineHandler) {
    EXPECT_THROW(ClientLogger(serializer, nullptr), Engine::ArgumentNullException);
    EXPECT_EQ(Engine::Debug::LogHandler(), engineHandler);
}

TEST(ClientLoggerHandlerTypeName, NamesEngineAndLoggerHandlersByTheirShortNames) {
    auto engineDefault = std::make_shared<Engine::DefaultLogHandler>();
    auto notifier = std::make_shared<ExceptionNotifier>();
    EXPECT_EQ(ClientLogger::HandlerTypeName(*engineDefault), "DefaultLogHandler");
    EXPECT_EQ(ClientLogger::HandlerTypeName(Handlers::ReleaseLogHandler(engineDefault)), "ReleaseLogHandler");
    EXPECT_EQ(ClientLogger::HandlerTypeName(Handlers::ExceptionNotifiableHandler(engineDefault, notifier)),
              "ExceptionNotifiableHandler");
}
