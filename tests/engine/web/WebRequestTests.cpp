/*
 * Tests web requests from end to end against a server on the local machine, and the gzip helpers
 * on their own. A test scripts the server's reply, starts a transfer with Send and steps engine
 * frames until the task completes, then checks the result, the status, the body and what the
 * server received. Failed transfers come back as a result value, while cancellation ends the task
 * with an exception. Held replies keep a transfer open so that timeouts and cancellation can be
 * tested in a known state.
 */
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/EngineRuntime.h"
#include "engine/core/ExceptionAs.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/web/Gzip.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestException.h"
#include "engine/web/WebTransfers.h"
#include "tests/engine/web/support/LoopbackServer.h"
#include "tests/support/RunFramesUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Engine::Web::WebRequest;
using Engine::Web::WebResult;
using Engine::Web::WebTransfer;
using Engine::Web::WebTransferRequest;
using TestSupport::ScriptedReply;

namespace {

class WebRequestTest : public ::testing::Test {
protected:
    // Starts the request as an engine task and returns at once; frames must run before it can
    // complete. The default token never cancels.
    Engine::TaskHandle<std::shared_ptr<WebTransfer>> Send(WebTransferRequest request,
                                                          Engine::CancellationToken token = {}) {
        return Engine::Start(WebRequest::SendAsync(std::move(request), std::move(token)));
    }
    std::shared_ptr<WebTransfer> Finish(Engine::TaskHandle<std::shared_ptr<WebTransfer>>& handle) {
        // Steps frames until the task ends, as the task makes progress while the engine runs.
        // EXPECT is used because an ASSERT needs a function that returns void.
        EXPECT_TRUE(TestSupport::RunFramesUntil(runtime, [&] { return handle.IsCompleted(); }));
        return handle.Result();
    }
    // A URL on which nothing listens: a server's port, once that server has gone.
    static std::string ClosedUrl() {
        // The URL is built while the server is alive; the server is destroyed as the function
        // returns, so its port is closed by the time a caller connects.
        TestSupport::LoopbackServer gone;
        return gone.BaseUrl() + "/closed";
    }

    Engine::EngineRuntime runtime;
    TestSupport::LoopbackServer server;
};

} // namespace

TEST_F(WebRequestTest, APostSendsItsRawBytesAndHeadersWithoutCurlsOwnContentTypeOrExpect) {
    server.Script({201, "made", "text/plain", {{"X-Reply", "yes"}}});
    // The explicit length keeps the zero byte; without it the string would end after "a". The body
    // must therefore be sent by size and not as a C string.
    const std::string bytes("a\0b", 3);
    auto handle = Send({server.BaseUrl() + "/items", {}, {"X-Custom: 1"}, "POST", bytes, 0.0});
    std::shared_ptr<WebTransfer> transfer = Finish(handle);

    EXPECT_EQ(transfer->Result(), WebResult::Success);
    EXPECT_EQ(transfer->HttpStatus(), 201);
    EXPECT_EQ(transfer->Body(), "made");
    EXPECT_EQ(transfer->ResultError(), "");
    // Reply header names ignore case.
    EXPECT_EQ(transfer->ResponseHeaders().at("x-reply"), "yes");
    EXPECT_EQ(transfer->ResponseHeaders().at("CONTENT-TYPE"), "text/plain");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, bytes);
    EXPECT_EQ(requests[0].Header("X-Custom"), "1");
    // For a POST, libcurl adds a form content type by itself, and for some bodies an Expect
    // header. Neither was asked for, so neither may reach the server.
    EXPECT_FALSE(requests[0].HasHeader("Content-Type"));
    EXPECT_FALSE(requests[0].HasHeader("Expect"));
}

TEST_F(WebRequestTest, MethodsOtherThanGetAndPostGoOutAsNamed) {
    server.Script({});
    // A body is present, yet the method must stay PUT and not turn into POST.
    auto handle = Send({server.BaseUrl() + "/items/1", {}, {}, "PUT", std::string("x"), 0.0});
    Finish(handle);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "PUT");
    EXPECT_EQ(server.Requests()[0].body, "x");
}

TEST_F(WebRequestTest, AGzipReplyIsInflatedAndKeepsItsContentEncoding) {
    const std::string text(5000, 'z');
    // The script names no encoding; the gzip comes from the request's Accept-Encoding header. The
    // body is expected inflated to its 5000 characters, while the reply header still says gzip.
    server.Script({200, text, "application/json", {}});
    auto handle = Send({server.BaseUrl() + "/state", {}, {"Accept-Encoding: gzip"}, "GET", std::nullopt, 0.0});
    std::shared_ptr<WebTransfer> transfer = Finish(handle);
    EXPECT_EQ(transfer->Result(), WebResult::Success);
    EXPECT_EQ(transfer->ResponseHeaders().at("Content-Encoding"), "gzip");
    EXPECT_EQ(transfer->Body(), text);
}

TEST_F(WebRequestTest, ADamagedGzipReplyIsADataProcessingError) {
    // The header promises gzip but the bytes are plain text, so inflating fails. The status stays
    // 200: the HTTP exchange worked and only the processing of its data did not.
    server.Script({200, "not gzip at all", "", {{"Content-Encoding", "gzip"}}});
    auto handle = Send({server.BaseUrl() + "/state", {}, {}, "GET", std::nullopt, 0.0});
    std::shared_ptr<WebTransfer> transfer = Finish(handle);
    EXPECT_EQ(transfer->Result(), WebResult::DataProcessingError);
    EXPECT_EQ(transfer->HttpStatus(), 200);
}

TEST_F(WebRequestTest, AReplyWithoutABodyMarkedGzipSucceedsEmpty) {
    // A 204 reply has no body, so there is nothing to inflate. Passing that to the inflater would
    // turn a good reply into a data error.
    server.Script({204, "", "", {{"Content-Encoding", "gzip"}}});
    auto handle = Send({server.BaseUrl() + "/state", {}, {}, "GET", std::nullopt, 0.0});
    std::shared_ptr<WebTransfer> transfer = Finish(handle);
    EXPECT_EQ(transfer->Result(), WebResult::Success);
    EXPECT_EQ(transfer->HttpStatus(), 204);
    EXPECT_EQ(transfer->Body(), "");
}

TEST_F(WebRequestTest, AnHttpErrorIsAProtocolErrorNamedByItsStatusLine) {
    server.Script({503, "busy", "text/plain", {}});
    auto handle = Send({server.BaseUrl() + "/state", {}, {}, "GET", std::nullopt, 0.0});
    std::shared_ptr<WebTransfer> transfer = Finish(handle);
    EXPECT_EQ(transfer->Result(), WebResult::ProtocolError);
    EXPECT_EQ(transfer->HttpStatus(), 503);
    // The error text is the whole status line, and the body stays readable so that a caller can
    // show the server's own message.
    EXPECT_EQ(transfer->ResultError(), "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(transfer->Body(), "busy");
}

TEST_F(WebRequestTest, AClosedPortIsAConnectionErrorWithCodeZero) {
    auto handle = Send({ClosedUrl(), {}, {}, "GET", std::nullopt, 0.0});
    std::shared_ptr<WebTransfer> transfer = Finish(handle);
    EXPECT_EQ(transfer->Result(), WebResult::ConnectionError);
    // No reply arrived, so there is no HTTP status and 0 takes its place.
    EXPECT_EQ(transfer->HttpStatus(), 0);
    EXPECT_EQ(transfer->ResultError(), "Cannot connect to destination host");
}

TEST_F(WebRequestTest, AHeldReplyTimesOutOnTheEngineClock) {
    // The final true makes the server hold the reply back until it is released.
    server.Script({200, "late", "text/plain", {}, true});
    auto handle = Send({server.BaseUrl() + "/slow", {}, {}, "GET", std::nullopt, 3.0});
    // Waits until the server has the request, so the steps below test the wait for a reply and not
    // the connection.
    ASSERT_TRUE(TestSupport::RunFramesUntil(runtime, [&] { return server.HeldCount() == 1; }));
    // Five frames of 0.5 s add 2.5 s, under the limit of 3.0 s; the sixth reaches it. The limit
    // follows engine time, so the test need not wait in real time.
    runtime.RunFrames(5, 0.5);
    EXPECT_FALSE(handle.IsCompleted());
    runtime.RunFrames(1, 0.5);
    ASSERT_TRUE(handle.IsCompleted());
    EXPECT_EQ(handle.Result()->Result(), WebResult::ConnectionError);
    EXPECT_EQ(handle.Result()->ResultError(), "Request timeout");
    EXPECT_EQ(handle.Result()->HttpStatus(), 0);
    // The server still holds its reply, so a count of zero shows that the client itself dropped
    // the transfer.
    EXPECT_EQ(Engine::Web::WebTransfers::RunningCount(), 0u);
}

TEST_F(WebRequestTest, ATimeoutOfZeroMeansNone) {
    server.Script({200, "late", "text/plain", {}, true});
    auto handle = Send({server.BaseUrl() + "/slow", {}, {}, "GET", std::nullopt, 0.0});
    ASSERT_TRUE(TestSupport::RunFramesUntil(runtime, [&] { return server.HeldCount() == 1; }));
    // Twenty seconds of engine time pass without an end; a limit of 0 read literally would have
    // expired at once. Releasing the reply then completes the request normally.
    runtime.RunFrames(20, 1.0);
    EXPECT_FALSE(handle.IsCompleted());
    server.ReleaseHeld();
    EXPECT_EQ(Finish(handle)->Body(), "late");
}

TEST_F(WebRequestTest, CancellingAbortsTheTransferAndEndsCancelled) {
    server.Script({200, "late", "text/plain", {}, true});
    Engine::CancellationTokenSource source;
    auto handle = Send({server.BaseUrl() + "/slow", {}, {}, "GET", std::nullopt, 0.0}, source.Token());
    ASSERT_TRUE(TestSupport::RunFramesUntil(runtime, [&] { return server.HeldCount() == 1; }));
    source.Cancel();
    // One frame is enough for the cancellation to reach the task and end it.
    runtime.RunFrames(1, 0.1);
    ASSERT_TRUE(handle.IsCompleted());
    // Cancelling is not a WebResult: the task holds an exception, so calling code has to handle it
    // apart from failed transfers.
    EXPECT_TRUE(Engine::ExceptionAs<Engine::OperationCanceledException>(handle.Exception()));
    EXPECT_EQ(Engine::Web::WebTransfers::RunningCount(), 0u);
}

TEST(WebRequestException, MessageIsTheErrorThenTheReplyTextWhenThereIsOne) {
    // The reply text follows the error on a new line. Without a reply text the message is the
    // error alone, with no trailing line break.
    const Engine::Web::WebRequestException withText(WebResult::ProtocolError, 500, "HTTP/1.1 500 Internal Server Error",
                                                    "oops", {});
    EXPECT_EQ(withText.Message(), "HTTP/1.1 500 Internal Server Error\noops");
    const Engine::Web::WebRequestException without(WebResult::ConnectionError, 0, "Request timeout", "", {});
    EXPECT_EQ(without.Message(), "Request timeout");
    EXPECT_EQ(without.ResponseCode(), 0);
}

TEST(Gzip, CompressedTextInflatesBackAndCutStreamsAreRefused) {
    const std::string text = "{\"a\":1} and more text";
    const std::string packed = Engine::Web::GzipCompress(text);
    // A gzip member has a 10-byte header and an 8-byte trailer, so even empty data takes at least
    // 18 bytes. The first byte of the format is 0x1F.
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1F);
    EXPECT_EQ(Engine::Web::GzipInflate(packed), text);
    // Dropping the last 4 bytes removes the length field of the trailer. All the compressed data
    // is still there, but a stream that does not end properly is refused.
    EXPECT_EQ(Engine::Web::GzipInflate(packed.substr(0, packed.size() - 4)), std::nullopt);
    EXPECT_EQ(Engine::Web::GzipInflate(""), std::nullopt);
}

TEST(Gzip, EveryMemberInflatesAndTrailingBytesAreRefused) {
    const std::string first = Engine::Web::GzipCompress("first ");
    const std::string second = Engine::Web::GzipCompress("second");
    // The gzip format allows several members in a row, and their contents are joined. An inflater
    // that stopped at the first end marker would lose "second".
    EXPECT_EQ(Engine::Web::GzipInflate(first + second), "first second");
    // After a complete member only another complete member may follow. One zero byte, plain text
    // or a member cut to 12 bytes, little more than its header, each fails the whole input instead
    // of returning "first ".
    EXPECT_EQ(Engine::Web::GzipInflate(first + std::string(1, '\0')), std::nullopt);
    EXPECT_EQ(Engine::Web::GzipInflate(first + "junk"), std::nullopt);
    EXPECT_EQ(Engine::Web::GzipInflate(first + second.substr(0, 12)), std::nullopt);
}
