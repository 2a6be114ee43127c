/*
 * Runs the state API against a loopback HTTP server to check what is sent and how replies and
 * failures come back. The fixture wires the handler chain by hand. A test scripts a reply or
 * changes the settings, starts a call, runs frames until the task completes, and then reads the
 * result, the log or the recorded requests. The offline handler and the state API share one
 * settings object, so a change made inside a test reaches both.
 */
#include "engine/core/ExceptionAs.h"
#include "packages/backend/Runtime/BackendJsonConverter.h"
#include "packages/backend/Runtime/Offline/OfflineMessageHandler.h"
#include "packages/backend/Runtime/Settings/BackendApiSettings.h"
#include "packages/backend/Runtime/State/BackendStateApi.h"
#include "packages/backend/Runtime/State/StateApi.h"
#include "packages/backend/Runtime/User/UserIdProvider.h"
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
#include "tests/packages/network-client/NetworkClientTest.h"
#include "tests/support/RunFramesUntil.h"

#include <gtest/gtest.h>

using namespace Kelmora::Backend;
using namespace Kelmora::NetworkClient;

namespace {

// The state service over the authenticated chain without its token step (JSON, string payload, offline,
// retry, log, gzip, send), for user "u-1", with the game-state service at "/state" in develop mode.
class StateApiTest : public TaskTest {
protected:
    StateApiTest() {
        settings->loadingMode = Settings::LoadingMode::Develop;
        settings->developUrl = server.BaseUrl() + "/{0}";
        settings->serviceResolver.gameState = {"state", "game"};
        using namespace MessageHandlers;
        // Built from the inside out: each handler wraps the one before it, so the JSON handler,
        // made last, gets a request first and the send handler gets it last.
        std::shared_ptr<IMessageHandler> chain = std::make_shared<WebRequestSendHandler>();
        chain = std::make_shared<GzipHandler>(chain);
        chain = std::make_shared<LogHandler>(chain, logger, clientSettings);
        chain = std::make_shared<RetryHandler>(chain, logger, nullptr);
        // Wraps retry, log, gzip and send, so a request answered offline touches none of them.
        chain = std::make_shared<Offline::OfflineMessageHandler>(chain, settings);
        chain = std::make_shared<StringPayloadHandler>(chain);
        chain = std::make_shared<JsonSerializeHandler>(chain, std::make_shared<BackendJsonConverter>());
        auto client = std::make_shared<NetworkClient>(std::make_shared<RequestBuilder::Factory>(chain, clientSettings));
        userIds->SetUserId("u-1");
        api = std::make_shared<State::BackendStateApi>(std::make_shared<State::StateApi>(client, settings), userIds);
    }

    template <class T>
    bool Finish(Engine::TaskHandle<T>& handle) {
        // Frames must run for a pending task to advance. Tests assert this result first, so they
        // don't read a task that is still in progress.
        return TestSupport::RunFramesUntil(*runtime, [&] { return handle.IsCompleted(); });
    }

    // Declared first and so destroyed last, after the API that sends to it.
    TestSupport::LoopbackServer server;
    std::shared_ptr<Settings::BackendApiSettings> settings = std::make_shared<Settings::BackendApiSettings>();
    std::shared_ptr<NetworkClientSettings> clientSettings = std::make_shared<NetworkClientSettings>();
    std::shared_ptr<NetworkClientTests::RecordingClientLogger> logger =
        std::make_shared<NetworkClientTests::RecordingClientLogger>();
    std::shared_ptr<User::UserIdProvider> userIds = std::make_shared<User::UserIdProvider>();
    std::shared_ptr<State::IBackendStateApi> api;
};

// The server is destroyed as the function returns, which leaves the address of a port without a
// listener.
std::string ClosedBase() {
    TestSupport::LoopbackServer gone;
    return gone.BaseUrl();
}

} // namespace

TEST_F(StateApiTest, GetStateIsACompressedGetWithoutBody) {
    server.Script({200, "", "text/plain", {}});
    auto handle = Engine::Start(api->GetState({}));
    ASSERT_TRUE(Finish(handle));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // In order: the service name put in place of {0}, the endpoint, and the user id.
    EXPECT_EQ(requests[0].path, "/state/game/u-1");
    EXPECT_EQ(requests[0].Header("Accept-Encoding"), "gzip");
    EXPECT_EQ(requests[0].Header("Content-Encoding"), "gzip");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(StateApiTest, AGzipReplyOfAJsonStringGivesTheStateWhileAJsonObjectFails) {
    // The body is a JSON string whose content is itself JSON. Parsing it once removes the outer
    // quotes and the escapes and leaves the inner text.
    server.Script({200, "\"{\\\"coins\\\":5}\"", "application/json", {}});
    auto text = Engine::Start(api->GetState({}));
    ASSERT_TRUE(Finish(text));
    EXPECT_EQ(text.Result(), "{\"coins\":5}");

    // Without the outer quotes the body is a JSON object, which can't be read as a string.
    server.Script({200, "{\"coins\":5}", "application/json", {}});
    auto object = Engine::Start(api->GetState({}));
    ASSERT_TRUE(Finish(object));
    EXPECT_NE(Engine::ExceptionAs<Engine::JsonException>(object.Exception()), nullptr);
}

TEST_F(StateApiTest, AReplyOfAnotherContentTypeComesBackAsReceived) {
    // The same body fails as application/json; as text/plain it is not parsed at all.
    server.Script({200, "{\"coins\":5}", "text/plain", {}});
    auto handle = Engine::Start(api->GetState({}));
    ASSERT_TRUE(Finish(handle));
    EXPECT_EQ(handle.Result(), "{\"coins\":5}");
}

TEST_F(StateApiTest, WithZeroStateRetrySettingsAClosedPortGetsOneAttempt) {
    // Replacing the base after the API was built works because the URL is formed at each call.
    settings->developUrl = ClosedBase() + "/{0}";
    auto handle = Engine::Start(api->GetState({}));
    ASSERT_TRUE(Finish(handle));
    ASSERT_TRUE(handle.IsFaulted());
    // The log handler lies inside the retry handler, so every attempt would log its own request
    // line: one line means one attempt. Without a connection there is no status code to report
    // either.
    EXPECT_EQ(logger->CountStartingWith("[LOG] GET request to "), 1);
    EXPECT_EQ(logger->CountStartingWith("[LOG] Error HttpCode"), 0);
}

TEST_F(StateApiTest, SaveStateSendsTheGzippedTextInTheBackground) {
    server.Script({200, "", "text/plain", {}});
    const std::string state(10000, 's');
    auto handle = api->SaveState(state, {});
    // SaveState returns a handle rather than a task, so the test waits on CompleteTask to learn
    // that the upload has ended.
    auto done = Engine::Start(handle->CompleteTask());
    ASSERT_TRUE(Finish(done));
    EXPECT_EQ(handle->GetStatus(), Status::Complete);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    // Compared with the plain text although the header announces gzip, so this relies on the
    // server recording the body unpacked.
    EXPECT_EQ(requests[0].body, state);
    EXPECT_EQ(requests[0].Header("Content-Encoding"), "gzip");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    handle->Dispose();
}

TEST_F(StateApiTest, OfflineGetStateGivesNoTextAndSaveStateCompletes) {
    settings->loadingMode = Settings::LoadingMode::Offline;
    auto text = Engine::Start(api->GetState({}));
    // No frame has run yet: offline, the read must finish inside Start.
    ASSERT_TRUE(text.IsCompleted());
    EXPECT_EQ(text.Result(), "");
    auto handle = api->SaveState("state", {});
    auto done = Engine::Start(handle->CompleteTask());
    ASSERT_TRUE(Finish(done));
    EXPECT_EQ(handle->GetStatus(), Status::Complete);
    EXPECT_EQ(server.RequestCount(), 0);
    handle->Dispose();
}
