/*
 * Supplies the fixture and recording doubles that the network client tests share. The fixture
 * wires a real handler chain to a loopback server, while the logger and tracker doubles keep what
 * the chain reports for later checks. A test scripts a reply, starts a request on the client,
 * calls Finish to run engine frames until the handle completes, and then reads the handle, the
 * server's requests and the recorded lines.
 */
#pragma once

#include "engine/assets/Json.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/web/WebRequestException.h"
#include "engine/web/WebTransfers.h"
#include "packages/logger/IClientLogger.h"
#include "packages/network-client/Runtime/Connections/IConnectionTracker.h"
#include "packages/network-client/Runtime/IJsonConverter.h"
#include "packages/network-client/Runtime/MessageHandlers/GzipHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/JsonSerializeHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/LogHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/RetryHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/StringPayloadHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/WebRequestSendHandler.h"
#include "packages/network-client/Runtime/NetworkClient.h"
#include "packages/network-client/Runtime/NetworkClientSettings.h"
#include "tests/engine/tasks/TaskTest.h"
#include "tests/engine/web/support/LoopbackServer.h"
#include "tests/support/RunFramesUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NetworkClientTests {

// Every client-logger line as the client logger writes it: "[LOG] message".
class RecordingClientLogger : public Kelmora::Logger::IClientLogger {
public:
    void Log(const std::string& message) override { lines.push_back("[LOG] " + message); }
    void LogError(const std::string& message) override { lines.push_back("[ERROR] " + message); }

    // Counts lines that begin with the prefix; rfind with position 0 can match only at the start,
    // so a prefix found later in a line does not count. An empty prefix counts all lines.
    int CountStartingWith(const std::string& prefix) const {
        int count = 0;
        for (const std::string& line : lines)
            count += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return count;
    }

    std::vector<std::string> lines;
};

// The converter the tests use: nlohmann's text form, empty text read as no value.
class TestJsonConverter : public Kelmora::NetworkClient::IJsonConverter {
public:
    // dump() without an indent gives compact text, such as {"level":3}, which tests compare byte
    // for byte.
    std::string Serialize(const Engine::Json& value) override { return value.dump(); }
    Engine::Json Deserialize(const std::string& text) override {
        if (text.empty())
            return nullptr;
        try {
            return Engine::Json::parse(text);
        } catch (const Engine::Json::parse_error& error) {
            // Turns the library's parse error into the engine's exception type, so nlohmann's own
            // type does not leak out of the converter.
            throw Engine::JsonException(error.what());
        }
    }
};

// Keeps the ids in call order with repeats, so the vector sizes give the number of calls.
class RecordingTracker : public Kelmora::NetworkClient::Connections::IConnectionTracker {
public:
    void TrackUnstableConnection(std::int32_t hashId) override { unstable.push_back(hashId); }
    void TrackConnectionRestored(std::int32_t hashId) override { restored.push_back(hashId); }

    std::vector<std::int32_t> unstable;
    std::vector<std::int32_t> restored;
};

// A fresh engine on a manual clock and the plain chain built by hand, from the outside in: JSON, string
// payload, retry, gzip, log, send.
class NetworkClientTest : public TaskTest {
protected:
    NetworkClientTest() {
        using namespace Kelmora::NetworkClient::MessageHandlers;
        // Built from the inside out: each step wraps the chain so far, and the last handler added
        // is the first to see a request. Swapping two steps changes what a handler sees; the log
        // handler, for one, must stay inside the string payload handler to see bytes.
        std::shared_ptr<IMessageHandler> chain = std::make_shared<WebRequestSendHandler>();
        chain = std::make_shared<LogHandler>(chain, logger, settings);
        chain = std::make_shared<GzipHandler>(chain);
        chain = std::make_shared<RetryHandler>(chain, logger, tracker);
        chain = std::make_shared<StringPayloadHandler>(chain);
        chain = std::make_shared<JsonSerializeHandler>(chain, std::make_shared<TestJsonConverter>());
        client = std::make_shared<Kelmora::NetworkClient::NetworkClient>(
            std::make_shared<Kelmora::NetworkClient::RequestBuilder::Factory>(chain, settings));
    }

    // Returns what RunFramesUntil reports, so callers assert on it before they read the handle.
    // The default step of 0 leaves the manual clock still; a test that depends on time passing
    // must give a step.
    template <class T>
    bool Finish(Engine::TaskHandle<T>& handle, double deltaSeconds = 0.0) {
        return TestSupport::RunFramesUntil(*runtime, [&] { return handle.IsCompleted(); }, deltaSeconds);
    }
    std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

    // These initializers run before the constructor's body, which already hands the settings,
    // logger and tracker to the chain.
    std::shared_ptr<Kelmora::NetworkClient::NetworkClientSettings> settings =
        std::make_shared<Kelmora::NetworkClient::NetworkClientSettings>();
    std::shared_ptr<RecordingClientLogger> logger = std::make_shared<RecordingClientLogger>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<Kelmora::NetworkClient::NetworkClient> client;
    // Declared last, so it is destroyed first, while the client and its chain still exist.
    TestSupport::LoopbackServer server;
};

} // namespace NetworkClientTests
