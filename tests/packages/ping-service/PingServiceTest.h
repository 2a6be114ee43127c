/*
 * Builds ping services whose collaborators stay reachable as fixture members, so that a test can
 * change the settings or raise focus events and then read what was sent, logged or handled.
 * Service() makes a new service and a new client chain at each call, but the services of one test
 * share the same fakes and session token. Tests start an operation and then move the clock by
 * running frames, with RunUntilRealtime for a point in time or RunUntil for a condition.
 */
#pragma once

#include "engine/core/CancellationTokenSource.h"
#include "packages/network-client/Runtime/MessageHandlers/JsonSerializeHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/RetryHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/StringPayloadHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/WebRequestSendHandler.h"
#include "packages/network-client/Runtime/NetworkClient.h"
#include "packages/network-client/Runtime/NetworkClientSettings.h"
#include "packages/ping-service/PingService.h"
#include "packages/ping-service/PingServiceJsonConverter.h"
#include "tests/engine/tasks/TaskTest.h"
#include "tests/engine/web/support/LoopbackServer.h"
#include "tests/packages/ping-service/PingFakes.h"
#include "tests/support/RunFramesUntil.h"

#include <memory>

namespace PingTests {

// A fresh engine on a manual clock, a ping service with fakes around it and a ping client built by
// hand: JSON (the ping converter), string payload, retry (reporting to `tracker`), then either the real
// send step against a loopback server or an immediate empty 200 (as in offline mode).
class PingServiceTest : public TaskTest {
protected:
    enum class Innermost { Loopback, Immediate };

    std::shared_ptr<Kelmora::PingService::PingService> Service(Innermost innermost = Innermost::Immediate) {
        return std::make_shared<Kelmora::PingService::PingService>(settings, focus, PingClient(innermost), errorHandler,
                                                                  logger, session.Token());
    }
    std::shared_ptr<Kelmora::NetworkClient::INetworkClient> PingClient(Innermost innermost = Innermost::Immediate) {
        using namespace Kelmora::NetworkClient;
        using namespace Kelmora::NetworkClient::MessageHandlers;
        std::shared_ptr<IMessageHandler> chain;
        if (innermost == Innermost::Immediate)
            chain = immediate;
        else
            chain = std::make_shared<WebRequestSendHandler>();
        // The chain is built from the inside out: a handler wraps the one made before it, so JSON,
        // made last, is the outermost.
        chain = std::make_shared<RetryHandler>(chain, logger, tracker);
        chain = std::make_shared<StringPayloadHandler>(chain);
        chain = std::make_shared<JsonSerializeHandler>(chain,
                                                       std::make_shared<Kelmora::PingService::PingServiceJsonConverter>());
        return std::make_shared<NetworkClient>(
            std::make_shared<RequestBuilder::Factory>(chain, std::make_shared<NetworkClientSettings>()));
    }

    // Frames of `delta` seconds until the real time reaches `seconds`.
    void RunUntilRealtime(double seconds, double delta = 0.5) {
        // The small tolerance absorbs rounding in the summed frame times. Without it a clock a
        // hair below 25.0 would run one frame more and end at 25.5.
        while (Engine::Time::realtimeSinceStartup() + 1e-9 < seconds)
            runtime->RunFrames(1, delta);
    }
    bool RunUntil(const std::function<bool()>& done) { return TestSupport::RunFramesUntil(*runtime, done); }

    // Must stay above `settings`: members are initialised in the order of declaration, and the
    // initialiser of the settings asks the server for its address.
    TestSupport::LoopbackServer server;
    std::shared_ptr<FakePingUrlSettings> settings = [this] {
        auto made = std::make_shared<FakePingUrlSettings>();
        made->url = server.BaseUrl() + "/status";
        return made;
    }();
    std::shared_ptr<FakeFocusService> focus = std::make_shared<FakeFocusService>();
    std::shared_ptr<RecordingErrorHandler> errorHandler = std::make_shared<RecordingErrorHandler>();
    std::shared_ptr<TimedClientLogger> logger = std::make_shared<TimedClientLogger>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    // Shared by the Immediate chains of a test, so its URL list covers all their requests.
    std::shared_ptr<ImmediateReplyHandler> immediate = std::make_shared<ImmediateReplyHandler>();
    // The services hold a token of this source, so cancelling it stands for the end of the
    // session.
    Engine::CancellationTokenSource session;
};

// The prefix is part of the constants because they are compared with whole recorded lines.
inline const std::string Sending = "[LOG] Отправка ping";
inline const std::string Sent = "[LOG] Ping успешно отправлен";
inline const std::string Stopped = "[LOG] Ping Service остановлен по причине отсутствия интернета";

} // namespace PingTests
