/*
 * Covers a request's life from its URL to its final state. The plain tests build contexts without
 * a network and check the query text, success range, retry count and copying. The fixture tests
 * send requests through the client to the loopback server and check how failures, headers,
 * cancellation and replies show on the task and the request handler.
 */
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/ExceptionAs.h"
#include "packages/network-client/Runtime/MessageResponse.h"
#include "packages/network-client/Runtime/RequestContextBuilder.h"
#include "tests/packages/network-client/NetworkClientTest.h"

#include <gtest/gtest.h>

using Kelmora::NetworkClient::MessageResponse;
using Kelmora::NetworkClient::RequestContextBuilder;
using Kelmora::NetworkClient::RequestQuery;
using Kelmora::NetworkClient::RequestSettings;
using Kelmora::NetworkClient::Status;
using NetworkClientTests::NetworkClientTest;

namespace {

// Completes a context without sending it; left out, the settings are default ones.
std::shared_ptr<Kelmora::NetworkClient::RequestContext> ContextFor(const std::string& endpoint,
                                                                   const RequestSettings& settings = {}) {
    return RequestContextBuilder(endpoint, settings, {}).Complete();
}

} // namespace

TEST(RequestQuery, BuildsTheQueryInInsertionOrderWithKeysAndValuesEscaped) {
    struct Case {
        const char* endpoint;
        std::vector<std::pair<std::string, Engine::FormatArg>> pairs;
        const char* url;
    };
    // The cases cover the joining rules: "?" opens a query, "&" extends one, and a bare trailing
    // "?" is not doubled. Reserved characters and UTF-8 bytes are percent-escaped in keys and
    // values, a fragment stays behind the query, true is written as True, and a key added again
    // replaces its earlier value, so a=1 then a=2 gives a=2.
    const Case cases[] = {
        {"http://h/p", {}, "http://h/p"},
        {"http://h/p", {{"a", 1}, {"b", "x"}}, "http://h/p?a=1&b=x"},
        {"http://h/p?k=v", {{"a", 1}}, "http://h/p?k=v&a=1"},
        {"http://h/p?", {{"a", 1}}, "http://h/p?a=1"},
        {"http://h/p", {{"q", "a b&c"}}, "http://h/p?q=a%20b%26c"},
        {"http://h/p", {{"ключ=", "ё/?#"}}, "http://h/p?%D0%BA%D0%BB%D1%8E%D1%87%3D=%D1%91%2F%3F%23"},
        {"http://h/p#top", {{"flag", true}, {"n", 2.5}}, "http://h/p?flag=True&n=2.5#top"},
        {"http://h/p", {{"a", 1}, {"a", 2}}, "http://h/p?a=2"},
    };
    for (const Case& c : cases) {
        // A new query per case keeps one case's pairs out of the next.
        RequestQuery query;
        for (const auto& [key, value] : c.pairs)
            query.Add(key, value);
        EXPECT_EQ(query.CreateUrl(c.endpoint), c.url) << c.endpoint;
    }
}

TEST(RequestContext, TheContextUrlCarriesTheBuildersQueryAndTheEndpointStaysBare) {
    RequestSettings settings;
    settings.method = "GET";
    settings.query.Add("a", 1);
    settings.query.Add("b", "x");
    auto context = ContextFor("http://h/p", settings);
    EXPECT_EQ(context->Url(), "http://h/p?a=1&b=x");
    EXPECT_EQ(context->Endpoint(), "http://h/p");
    EXPECT_EQ(context->GetStatus(), Status::Pending);
}

TEST(RequestContext, AnEmptyEndpointFailsNamingIt) {
    // The endpoint is checked while the context is being built, before there is anything to send.
    try {
        ContextFor("");
        FAIL() << "expected a failure";
    } catch (const Engine::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "endpoint");
    }
}

TEST(RequestContext, IsSuccessOnlyForACompleteReplyIn200To299) {
    struct Case {
        std::int64_t code;
        bool success;
    };
    // 199 and 302 lie outside the range and 299 is its last member; 302 shows that a redirect does
    // not count as success.
    const Case cases[] = {{200, true}, {204, true}, {299, true}, {302, false}, {199, false}, {404, false}};
    for (const Case& c : cases) {
        auto context = ContextFor("http://h/p");
        // A pending context is not a success, whatever reply comes later.
        EXPECT_FALSE(context->IsSuccess());
        context->OnComplete(std::make_shared<MessageResponse>(std::nullopt, c.code, std::nullopt, ""));
        EXPECT_EQ(context->GetStatus(), Status::Complete);
        EXPECT_EQ(context->IsSuccess(), c.success) << c.code;
    }
}

TEST(RequestContext, HasRetriesWhileTheRetryCountIsAtLeastTheTryCount) {
    RequestSettings settings;
    settings.retrySettings.networkRetryCount = 3;
    auto context = ContextFor("http://h/p", settings);
    // With a retry count of 3, try counts 0, 1, 2 and 3 still have retries. The fourth CountRetry
    // makes it 4, and 3 is no longer at least 4, which gives four tries in all.
    for (int tryCount = 0; tryCount <= 3; ++tryCount) {
        EXPECT_EQ(context->TryCount(), tryCount);
        EXPECT_TRUE(context->HasRetries()) << tryCount;
        context->CountRetry();
    }
    EXPECT_EQ(context->TryCount(), 4);
    EXPECT_FALSE(context->HasRetries());
}

TEST(RequestContext, ACopyTakesTheRequestButNotItsStateAndEndsWithTheOriginalsToken) {
    RequestSettings settings;
    settings.method = "POST";
    settings.headers.Add("X", "1");
    settings.query.Add("a", 1);
    settings.supportCompression = true;
    auto context = ContextFor("http://h/p", settings);
    // Gives the original a try count of 1 and marks it as sent, so the checks below can tell a
    // fresh state from a copied one.
    context->CountRetry();
    context->OnSend();
    auto copy = Kelmora::NetworkClient::RequestContextBuilderExtensions::Rebuild(*context)
                    .WithHeader("X", "2")
                    .WithBodyData(std::string("body"))
                    .Complete();
    EXPECT_EQ(copy->Url(), "http://h/p?a=1");
    EXPECT_EQ(copy->Method(), "POST");
    EXPECT_TRUE(copy->SupportCompression());
    // The new header value replaces the old one in the copy alone, so the two contexts must not
    // share one header collection.
    EXPECT_EQ(*copy->Headers().Find("X"), "2");
    EXPECT_EQ(*context->Headers().Find("X"), "1");
    EXPECT_EQ(copy->TryCount(), 0);
    EXPECT_EQ(copy->GetStatus(), Status::Pending);
    // Cancelling the original after the copy was made must still reach the copy, so the copy's
    // token stays linked to it.
    context->Cancel();
    EXPECT_TRUE(copy->CancellationToken().IsCancellationRequested());
    copy->Dispose();
    context->Dispose();
    // A repeated Dispose must pass without throwing.
    context->Dispose();
}

TEST_F(NetworkClientTest, GetOfAnEmptyUrlFailsWhenExecutedNamingTheEndpoint) {
    auto handle = Engine::Start(client->Get("").ExecuteAsync<std::string>({}));
    // No frame has run: the call to Get does not throw, and the failure is already on the handle
    // when Start returns.
    ASSERT_TRUE(handle.IsCompleted());
    const auto* error = Engine::ExceptionAs<Engine::ArgumentNullException>(handle.Exception());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ParamName(), "endpoint");
}

TEST_F(NetworkClientTest, TheLaterHeaderOfOneNameWinsAndTheBuilderAsksForJson) {
    server.Script({});
    auto handle = Engine::Start(
        client->Get(Url("/h")).WithHeader("X-Key", "first").WithHeader("X-Key", "second").ExecuteAsync({}));
    ASSERT_TRUE(Finish(handle));
    EXPECT_TRUE(handle.IsCompletedSuccessfully());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("X-Key"), "second");
    // No content type was set by the test, so this value comes from the client itself.
    EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "application/json");
}

TEST_F(NetworkClientTest, CancellingAHandleCancelsTheRequestInFlightAndLogsIt) {
    // The final true makes the server hold the reply, which keeps the request in flight until it
    // is cancelled.
    server.Script({200, "late", "text/plain", {}, true});
    std::shared_ptr<Kelmora::NetworkClient::IRequestHandler> request =
        client->Get(Url("/slow")).ExecuteHandler(Engine::CancellationToken());
    auto completed = Engine::Start(request->CompleteTask());
    // Cancelling before the server has the request would test a different path, so frames run
    // until it is held.
    ASSERT_TRUE(TestSupport::RunFramesUntil(*runtime, [&] { return server.HeldCount() == 1; }));
    EXPECT_EQ(request->GetStatus(), Status::Pending);
    request->Cancel();
    ASSERT_TRUE(Finish(completed));
    EXPECT_EQ(request->GetStatus(), Status::Cancelled);
    EXPECT_TRUE(completed.IsCanceled());
    // Cancelling must also end the underlying transfer, not just the task waiting for it.
    EXPECT_EQ(Engine::Web::WebTransfers::RunningCount(), 0u);
    EXPECT_EQ(logger->lines.back(), "[LOG] Request Canceled: GET " + Url("/slow"));
    request->Dispose();
}

TEST_F(NetworkClientTest, AHandleRecordsTheReplyOrTheFailure) {
    // Replies are used in the order they are scripted: the POST gets 204 and the GET gets 404.
    server.Script({204, "", "", {}});
    server.Script({404, "", "", {}});
    auto done = client->Post(Url("/a"), std::string("x")).ExecuteHandler({});
    auto completed = Engine::Start(done->CompleteTask());
    ASSERT_TRUE(Finish(completed));
    EXPECT_EQ(done->GetStatus(), Status::Complete);
    EXPECT_TRUE(done->IsSuccess());
    EXPECT_EQ(completed.Result()->ResponseCode(), 204);

    auto failed = client->Get(Url("/b")).ExecuteHandler<std::string>({});
    auto failure = Engine::Start(failed->CompleteTask());
    ASSERT_TRUE(Finish(failure));
    // A 404 is a full reply, yet it ends as Error with an exception that keeps the code.
    EXPECT_EQ(failed->GetStatus(), Status::Error);
    EXPECT_FALSE(failed->IsSuccess());
    const auto* web = Engine::ExceptionAs<Engine::Web::WebRequestException>(failure.Exception());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ResponseCode(), 404);
}
