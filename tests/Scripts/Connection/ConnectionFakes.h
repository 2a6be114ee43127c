#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Format.h"
#include "engine/core/ILogHandler.h"
#include "engine/tasks/Task.h"
#include "packages/analytics/IAnalyticsService.h"
#include "packages/common/Runtime/AppReloading/IAppReloader.h"
#include "packages/logger/IClientLogger.h"

#include <memory>
#include <string>
#include <vector>

namespace ConnectionTests {

// One record of everything the handler does, in order: client-logger lines, state commits, exception
// log lines and reloads.
using Journal = std::vector<std::string>;

// The prefix keeps the two levels apart: Log("x") becomes "log: x" and LogError("x") becomes
// "error: x".
class JournalLogger : public Kelmora::Logger::IClientLogger {
public:
    explicit JournalLogger(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    void Log(const std::string& message) override { journal->push_back("log: " + message); }
    void LogError(const std::string& message) override { journal->push_back("error: " + message); }

    std::shared_ptr<Journal> journal;
};

// Only state commits reach the journal. Events, the consent flag and disposal are dropped
// silently, so a test cannot use this fake to see whether they happened.
class JournalAnalytics : public Kelmora::Analytics::IAnalyticsService {
public:
    explicit JournalAnalytics(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    // A coroutine that finishes without waiting for anything and ignores its token.
    Engine::Task<void> Initialize(std::string, Engine::CancellationToken) override { co_return; }
    void AllowSendPerformanceInfo(bool) override {}
    void Send(std::shared_ptr<Kelmora::Analytics::AnalyticsEvent>) override {}
    void OnStateCommit() override { journal->push_back("commit"); }
    void Dispose() override {}

    std::shared_ptr<Journal> journal;
};

class JournalReloader : public Kelmora::Common::AppReloading::IAppReloader {
public:
    explicit JournalReloader(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    // Nothing is really reloaded, so the test goes on in the same scene and can look at what came
    // before the call.
    void Reload() override { journal->push_back("reload"); }

    std::shared_ptr<Journal> journal;
};

// The engine log while installed: exceptions as "exception: <type>: <message>", other lines as
// "engine: <text>"; the previous handler comes back when it goes.
class JournalLogHandler : public Engine::ILogHandler {
public:
    explicit JournalLogHandler(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}

    void LogFormat(Engine::LogType, const Engine::Object*, std::string_view format,
                   const std::vector<Engine::FormatArg>& args) override {
        // The log type is ignored, so an engine warning and an engine error with the same text
        // give the same journal line.
        journal->push_back("engine: " + Engine::FormatArgs(format, args));
    }
    void LogException(std::exception_ptr exception, const Engine::Object*) override {
        journal->push_back("exception: " + Engine::DescribeException(exception));
    }

    std::shared_ptr<Journal> journal;
};

// Create it as a local around the code under test. Nested scopes must end in reverse order, as
// locals do, since each one puts back the handler it found.
class JournalLogScope {
public:
    // The initializer list reads the current handler before the body replaces it; read afterwards,
    // it would save the journal handler itself and the old one would never come back.
    explicit JournalLogScope(std::shared_ptr<Journal> journal) : previous(Engine::Debug::LogHandler()) {
        Engine::Debug::SetLogHandler(std::make_shared<JournalLogHandler>(std::move(journal)));
    }
    ~JournalLogScope() { Engine::Debug::SetLogHandler(previous); }
    // A copy would restore the same handler a second time when it ends, possibly over one
    // installed since.
    JournalLogScope(const JournalLogScope&) = delete;
    JournalLogScope& operator=(const JournalLogScope&) = delete;

private:
    // Shared ownership keeps the earlier handler alive while it is not installed.
    std::shared_ptr<Engine::ILogHandler> previous;
};

} // namespace ConnectionTests
