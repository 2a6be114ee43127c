/*
 * Provides in-memory fakes for the interfaces the ping service works with: settings, focus, error
 * handling, logging, connection tracking and request sending. Inputs are public fields a test
 * sets, and calls are recorded in public counters and vectors it reads afterwards. The fakes share
 * no state, so a test can combine them freely. Their coroutines never suspend, so no frames are
 * needed inside them.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "packages/common/Runtime/IFocusService.h"
#include "packages/logger/IClientLogger.h"
#include "packages/network-client/Runtime/Connections/IConnectionTracker.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"
#include "packages/ping-service/IErrorHandler.h"
#include "packages/ping-service/IPingUrlSettings.h"

#include <string>
#include <vector>

namespace PingTests {

// The getters read the fields on each call, so a test can change a value between calls. The retry
// settings are returned by reference, so this object must outlive whoever keeps that reference.
class FakePingUrlSettings : public Kelmora::PingService::IPingUrlSettings {
public:
    std::int32_t PingEventDelay() const override { return delay; }
    const Kelmora::NetworkClient::RetrySettings& PingRetrySettings() const override { return retry; }
    std::string GetPingUrl() const override { return url; }

    std::int32_t delay = 10000;
    Kelmora::NetworkClient::RetrySettings retry{3, 0};
    std::string url;
};

// The accessors return the member events themselves, so a test raises regained or lost directly
// and reaches the handlers subscribed through the interface.
class FakeFocusService : public Kelmora::Common::IFocusService {
public:
    Engine::Event<float>& OnFocusRegained() override { return regained; }
    Engine::Event<>& OnFocusLost() override { return lost; }
    void AllowApplicationReload() override {}

    Engine::Event<float> regained;
    Engine::Event<> lost;
};

// Counts locks and started error handlings.
class RecordingErrorHandler : public Kelmora::PingService::IErrorHandler {
public:
    // Locks and unlocks are counted apart instead of as one balance, so an unlock without a lock
    // stays visible.
    void Lock() override { ++locks; }
    void Unlock() override { ++unlocks; }
    Engine::Task<void> HandleError() override {
        ++handled;
        co_return;
    }

    int locks = 0;
    int unlocks = 0;
    int handled = 0;
};

// Client-logger lines as the client logger writes them, with the real time each was written at.
class TimedClientLogger : public Kelmora::Logger::IClientLogger {
public:
    void Log(const std::string& message) override { Add("[LOG] " + message); }
    void LogError(const std::string& message) override { Add("[ERROR] " + message); }

    // Matches the whole line including its prefix: "[LOG] x" finds what Log("x") wrote, while "x"
    // alone finds nothing. Times come back in the order written, and the result is empty when no
    // line matches.
    std::vector<double> TimesOf(const std::string& line) const {
        std::vector<double> times;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line)
                times.push_back(at[i]);
        return times;
    }

    // Entry i here and entry i of the times describe the same line; Add appends to both, and
    // TimesOf depends on their equal length.
    std::vector<std::string> lines;
    std::vector<double> at;

private:
    void Add(std::string line) {
        lines.push_back(std::move(line));
        at.push_back(Engine::Time::realtimeSinceStartup());
    }
};

class RecordingTracker : public Kelmora::NetworkClient::Connections::IConnectionTracker {
public:
    // Ids are kept in call order with repeats, so a test can check how often a connection was
    // reported as well as which one.
    void TrackUnstableConnection(std::int32_t hashId) override { unstable.push_back(hashId); }
    void TrackConnectionRestored(std::int32_t hashId) override { restored.push_back(hashId); }

    std::vector<std::int32_t> unstable;
    std::vector<std::int32_t> restored;
};

// Answers every request at once with an empty 200, as the offline handler does, and counts them.
class ImmediateReplyHandler : public Kelmora::NetworkClient::MessageHandlers::IMessageHandler {
public:
    Engine::Task<Kelmora::NetworkClient::MessageResponse> SendAsync(
        std::shared_ptr<Kelmora::NetworkClient::RequestContext> context, Kelmora::NetworkClient::ValueKind) override {
        // The URL is noted before the reply is made, so the size of this vector is the number of
        // requests. The context is held by value in the coroutine frame and stays alive while it
        // is read.
        urls.push_back(context->Url());
        co_return Kelmora::NetworkClient::MessageResponse(std::string(), 200, Kelmora::NetworkClient::ResponseHeaderMap{},
                                                          std::string());
    }

    std::vector<std::string> urls;
};

} // namespace PingTests
