/*
 * Checks the chain of log handlers that the logger installer puts in front of the engine's
 * handler, and that disposing the container takes it away again. SetUp places a recording handler
 * first, and Start() then installs an installer variant around it and subscribes to the exception
 * event. The recorder, the outer handler and the subscription write to one journal, so a single
 * comparison shows the order of calls across the chain. Two installer variants override the
 * decoration step to show an empty chain and one with a handler added in front.
 */
#include "engine/core/Debug.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "engine/di/KernelRunner.h"
#include "packages/logger/ClientLoggerInstaller.h"
#include "packages/logger/ExceptionNotifier.h"
#include "packages/logger/Handlers/ExceptionNotifiableHandler.h"
#include "packages/logger/Handlers/ReleaseLogHandler.h"
#include "packages/logger/IClientLogger.h"
#include "packages/logger/IExceptionLogEvents.h"
#include "tests/packages/logger/RecordingLogHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Kelmora::Logger;
using Engine::DI::DiContainer;
using Engine::DI::KernelRunner;
using Kelmora::Logger::Tests::RecordingLogHandler;

namespace {

// Shared by the whole file, so SetUp clears it; entries of an earlier test would otherwise show up
// in the next one.
std::vector<std::string> journal;

// Notes each call in the journal, then passes it on: stands for a handler a game puts in front.
class JournalHandler : public Engine::ILogHandler {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<Engine::ILogHandler>>;
    explicit JournalHandler(std::shared_ptr<Engine::ILogHandler> wrapped) : wrapped(std::move(wrapped)) {}

    void LogFormat(Engine::LogType logType, const Engine::Object* context, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override {
        // Written before the call is passed on, so this entry comes ahead of those of the handlers
        // inside.
        journal.push_back("outer.LogFormat");
        wrapped->LogFormat(logType, context, format, args);
    }
    void LogException(std::exception_ptr exception, const Engine::Object* context) override {
        journal.push_back("outer.LogException");
        wrapped->LogException(exception, context);
    }

private:
    std::shared_ptr<Engine::ILogHandler> wrapped;
};

class PassThroughLoggerInstaller : public ClientLoggerInstaller {
protected:
    // The empty override adds no decorators, so lines reach the engine's handler unfiltered.
    void DecorateLogHandlers(DiContainer&) override {}
};

// The order a game uses to put its own handler in front of the release handler.
class GameLoggerInstaller : public ClientLoggerInstaller {
protected:
    void DecorateLogHandlers(DiContainer& subContainer) override {
        // Each With wraps what came before it, so the last one is the outermost: a call enters
        // JournalHandler, then the notifying handler, then the release handler. Changing the order
        // changes who sees a line before it is dropped.
        subContainer.Decorate<Engine::ILogHandler>()
            .With<Handlers::ReleaseLogHandler>()
            .With<Handlers::ExceptionNotifiableHandler>()
            .With<JournalHandler>();
    }
};

class ClientLoggerInstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        engineHandler->journal = &journal;
        // Must be in place before Start(), since the chain is built around the handler that is
        // current at that moment.
        Engine::Debug::SetLogHandler(engineHandler);
    }
    void TearDown() override {
        // Disposing the container puts the earlier handler back, so the runner goes before the
        // reset; the other way round it could set the recorder again after the reset.
        runner.reset();
        Engine::Debug::ResetLogHandler();
    }

    template <class TInstaller>
    void Start() {
        container = DiContainer::Create();
        container->Install<TInstaller>();
        runner = std::make_unique<KernelRunner>(container);
        runner->Run();
        // Resolved after Run(), from the same container, so the subscription is on the instance
        // that the installed chain notifies.
        notifier = container->Resolve<std::shared_ptr<ExceptionNotifier>>();
        subscription = notifier->ExceptionLogged.Subscribe(
            [](std::exception_ptr) { journal.push_back("ExceptionLogged"); });
    }

    Engine::EngineRuntime runtime;
    std::shared_ptr<RecordingLogHandler> engineHandler = std::make_shared<RecordingLogHandler>();
    std::shared_ptr<DiContainer> container;
    std::unique_ptr<KernelRunner> runner;
    std::shared_ptr<ExceptionNotifier> notifier;
    // Kept as a member so that it lasts beyond Start().
    Engine::EventSubscription subscription;
};

} // namespace

TEST_F(ClientLoggerInstallerTest, ChainIsInstalledAsSoonAsTheContainerStarts) {
    Start<ClientLoggerInstaller>();
    EXPECT_NE(Engine::Debug::LogHandler(), engineHandler);
    // The active handler must be the very object the container resolves, not a second chain built
    // for the resolve.
    EXPECT_EQ(Engine::Debug::LogHandler(), container->Resolve<std::shared_ptr<Engine::ILogHandler>>());
}

TEST_F(ClientLoggerInstallerTest, BaseChainDropsLinesAndPassesExceptionsThenNotifies) {
    Start<ClientLoggerInstaller>();
    auto logger = container->Resolve<std::shared_ptr<IClientLogger>>();
    logger->Log("x");
    logger->LogError("y");
    Engine::Debug::LogWarning("warning");
    // Covers both routes: two lines from the client logger, one of them an error, and a warning
    // sent straight to the engine's Debug.
    EXPECT_TRUE(engineHandler->lines.empty());

    Engine::Debug::LogException(std::make_exception_ptr(Engine::InvalidOperationException("boom")));
    // The recorder comes first, so the exception has already been written when subscribers hear of
    // it.
    EXPECT_EQ(journal, (std::vector<std::string>{"recorder.LogException", "ExceptionLogged"}));
}

TEST_F(ClientLoggerInstallerTest, ServicesAreSingleInstances) {
    Start<ClientLoggerInstaller>();
    EXPECT_EQ(container->Resolve<std::shared_ptr<IClientLogger>>(),
              container->Resolve<std::shared_ptr<IClientLogger>>());
    auto events = container->Resolve<std::shared_ptr<IExceptionLogEvents>>();
    // The event interface and the notifier class must lead to one object, or subscribers on one
    // would miss exceptions reported through the other. The cast brings both pointers to the same
    // base before they are compared.
    EXPECT_EQ(events.get(), static_cast<IExceptionLogEvents*>(notifier.get()));
}

TEST_F(ClientLoggerInstallerTest, DisposingTheContainerRestoresTheHandlerAndWritesTheRestoreLine) {
    Start<ClientLoggerInstaller>();
    runner->Dispose();
    EXPECT_EQ(Engine::Debug::LogHandler(), engineHandler);
    // The one line present is the restore line. The release chain drops such lines, so it can only
    // arrive if it does not pass through that chain.
    ASSERT_EQ(engineHandler->lines.size(), 1u);
    EXPECT_EQ(engineHandler->lines[0].type, Engine::LogType::Log);
    EXPECT_EQ(engineHandler->lines[0].Text(), "[LOG] Default logger restored to RecordingLogHandler");
}

TEST_F(ClientLoggerInstallerTest, OverrideWithoutDecoratorsLetsTheLoggersLinesThrough) {
    Start<PassThroughLoggerInstaller>();
    container->Resolve<std::shared_ptr<IClientLogger>>()->Log("x");
    ASSERT_EQ(engineHandler->lines.size(), 1u);
    EXPECT_EQ(engineHandler->lines[0].type, Engine::LogType::Log);
    // The prefix is still there without decorators, so it does not come from the release or the
    // notifying handler.
    EXPECT_EQ(engineHandler->lines[0].Text(), "[LOG] x");
}

TEST_F(ClientLoggerInstallerTest, LastDecoratorAddedIsCalledFirst) {
    Start<GameLoggerInstaller>();
    container->Resolve<std::shared_ptr<IClientLogger>>()->Log("x");
    Engine::Debug::LogException(std::make_exception_ptr(Engine::TimeoutException("late")));
    // The line gives only "outer.LogFormat", as it is dropped further in. The exception passes the
    // outer handler, reaches the recorder, and the event is raised on the way back.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer.LogFormat", "outer.LogException",
                                                 "recorder.LogException", "ExceptionLogged"}));
    EXPECT_TRUE(engineHandler->lines.empty());
}
