#include "engine/core/ExceptionAs.h"
#include "engine/core/UtcClock.h"
#include "tests/packages/network-client/NetworkClientTest.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using Engine::Json;
using Kelmora::NetworkClient::LogLevel;
using NetworkClientTests::NetworkClientTest;
using TestSupport::ScriptedReply;

namespace {

class PipelineTest : public NetworkClientTest {
protected:
    template <class T>
    T Value(Engine::Task<T> task) {
        auto handle = Engine::Start(std::move(task));
        EXPECT_TRUE(Finish(handle));
        return handle.Result();
    }
    std::exception_ptr Failure(Engine::Task<void> task) {
        auto handle = Engine::Start(std::move(task));
        EXPECT_TRUE(Finish(handle));
        return handle.Exception();
    }
    TestSupport::RecordedRequest OnlyRequest() const {
        const auto requests = server.Requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? TestSupport::RecordedRequest() : requests[0];
    }
};

} // namespace

TEST_F(PipelineTest, AnObjectPostSendsUtf8JsonDeclaredAsJson) {
    server.Script({200, "", "", {}});
    Value(client->Post(Url("/items"), Json{{"name", "Ёж"}, {"count", 2}}).ExecuteAsync({}));
    const auto request = OnlyRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "{\"name\":\"Ёж\",\"count\":2}");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
}

TEST_F(PipelineTest, TextGoesOutUnquoted) {
    server.Script({200, "", "", {}});
    Value(client->Post(Url("/items"), std::string("plain \"text\"")).ExecuteAsync({}));
    EXPECT_EQ(OnlyRequest().body, "plain \"text\"");
}

TEST_F(PipelineTest, AGetSendsNoBodyButLogsNull) {
    server.Script({200, "ok", "text/plain", {}});
    EXPECT_EQ(Value(client->Get(Url("/state")).ExecuteAsync<std::string>({})), "ok");
    const auto request = OnlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.body, "");
    EXPECT_FALSE(request.HasHeader("Content-Length") && request.Header("Content-Length") != "0");
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[0], "[LOG] GET request to " + Url("/state") + "\n\nnull\n");
    EXPECT_EQ(logger->lines[1], "[LOG] GET response 200 from " + Url("/state") + "\n\nok\n");
}

TEST_F(PipelineTest, JsonInCapitalsIsDecodedButACharsetParameterDefeatsIt) {
    server.Script({200, "{\"a\":1}", "APPLICATION/JSON", {}});
    server.Script({200, "{\"a\":1}", "application/json; charset=utf-8", {}});
    EXPECT_EQ(Value(client->Get(Url("/one")).ExecuteAsync<Json>({})), (Json{{"a", 1}}));
    EXPECT_TRUE(Value(client->Get(Url("/two")).ExecuteAsync<Json>({})).is_null());
}

TEST_F(PipelineTest, TypedRequestsReadTheirValueAndGetTheDefaultWithoutOne) {
    server.Script({200, "42", "application/json", {}});
    server.Script({200, "42", "text/plain", {}});
    server.Script({200, "\"text\"", "application/json", {}});
    EXPECT_EQ(Value(client->Get(Url("/n")).ExecuteAsync<int>({})), 42);
    EXPECT_EQ(Value(client->Get(Url("/n")).ExecuteAsync<int>({})), 0);
    EXPECT_EQ(Value(client->Get(Url("/s")).ExecuteAsync<std::string>({})), "text");
}

TEST_F(PipelineTest, GzipRepliesArriveAsText) {
    const std::string text(4000, 'q');
    server.Script({200, text, "text/plain", {}});
    EXPECT_EQ(Value(client->Get(Url("/big")).EnableCompression().ExecuteAsync<std::string>({})), text);
    EXPECT_EQ(OnlyRequest().Header("Accept-Encoding"), "gzip");
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[1], "[LOG] GET response 200 from " + Url("/big") + "\n<compressed>\n\n" + text + "\n");
}

TEST_F(PipelineTest, ARequestForNoValueSucceedsOnAnyTwoHundredReply) {
    server.Script({200, "{\"a\":1}", "application/json", {}});
    server.Script({201, "[1,2]", "application/json", {}});
    server.Script({200, "not json", "application/json", {}});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Failure(client->Post(Url("/events"), Json{{"e", i}}).ExecuteAsync({})), nullptr) << i;
}

TEST_F(PipelineTest, ATextRequestStillFailsOnAJsonObjectOrArray) {
    server.Script({200, "{\"a\":1}", "application/json", {}});
    server.Script({200, "[1]", "application/json", {}});
    server.Script({200, "", "application/json", {}});
    server.Script({200, "{\"a\":1}", "text/plain", {}});
    for (int i = 0; i < 2; ++i) {
        auto handle = Engine::Start(client->Get(Url("/t")).ExecuteAsync<std::string>({}));
        ASSERT_TRUE(Finish(handle));
        EXPECT_TRUE(Engine::ExceptionAs<Engine::JsonException>(handle.Exception())) << i;
    }
    EXPECT_EQ(Value(client->Get(Url("/t")).ExecuteAsync<std::string>({})), "");
    EXPECT_EQ(Value(client->Get(Url("/t")).ExecuteAsync<std::string>({})), "{\"a\":1}");
}

TEST_F(PipelineTest, MalformedJsonWarnsWithTheTokensMaskedAndTextRequestsGetTheText) {
    auto capture = TestSupport::LogCapture::Install();
    const std::string broken = "{\"access_token\":\"secret-a\",\"auth\":\"secret-b\",";
    server.Script({200, broken, "application/json", {}});
    EXPECT_EQ(Value(client->Get(Url("/t")).ExecuteAsync<std::string>({})), broken);
    capture->Uninstall();
    ASSERT_EQ(capture->Count(Engine::LogType::Warning), 1);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning,
                                  "Не удалось десериализовать ответ в виде JSON. "
                                  "{\"access_token\":\"***\",\"auth\":\"***\",. \n Ошибка: "));
    for (const auto& [type, line] : capture->lines)
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    for (const std::string& line : logger->lines)
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(PipelineTest, APostAndItsEmptyReplyAreLoggedAtNormal) {
    server.Script({200, "", "", {}});
    Value(client->Post(Url("/items"), Json{{"a", 1}}).ExecuteAsync({}));
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[0], "[LOG] POST request to " + Url("/items") + "\n\n{\"a\":1}\n");
    EXPECT_EQ(logger->lines[1], "[LOG] POST response 200 from " + Url("/items") + "\n<empty>\n");
}

TEST_F(PipelineTest, ACompressedPostLogsCompressedAndAtVerboseItsHeadersWithAuthorizationMasked) {
    server.Script({200, "", "", {}});
    server.Script({200, "", "", {}});
    Value(client->Post(Url("/items"), Json{{"a", 1}}).EnableCompression().ExecuteAsync({}));
    EXPECT_EQ(logger->lines[0], "[LOG] POST request to " + Url("/items") + "\n<compressed>\n");

    settings->logLevel = LogLevel::Verbose;
    Engine::UtcClock::Set(1'767'225'600'000);
    logger->lines.clear();
    Value(client->Post(Url("/items"), Json{{"a", 1}})
              .WithHeader("Authorization", "Bearer secret-token")
              .EnableCompression()
              .ExecuteAsync({}));
    Engine::UtcClock::Set(std::nullopt);
    ASSERT_EQ(logger->lines.size(), 2u);
    const std::string& request = logger->lines[0];
    EXPECT_EQ(request.rfind("[LOG] 01/01/2026 00:00:00: POST request to " + Url("/items") + "\n\nHeaders: \n", 0), 0u)
        << request;
    EXPECT_NE(request.find("Content-Encoding: gzip \n"), std::string::npos) << request;
    EXPECT_NE(request.find("Authorization: Bearer *** \n"), std::string::npos) << request;
    EXPECT_EQ(request.find("secret-token"), std::string::npos);
    EXPECT_NE(request.find("\nBody: <compressed>\n"), std::string::npos) << request;
    EXPECT_NE(logger->lines[1].find("Response Headers: \n"), std::string::npos) << logger->lines[1];
    // The server sees the gzip body (and inflates it back).
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].Header("Content-Encoding"), "gzip");
    EXPECT_EQ(requests[1].body, "{\"a\":1}");
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer secret-token");
}

TEST_F(PipelineTest, TokenMembersOfBodiesAreMaskedInLogLines) {
    server.Script({200, "{\"access_token\":\"tok-1\",\"refresh_token\":\"tok-2\",\"user\":\"u\"}", "application/json", {}});
    Value(client->Post(Url("/auth"), Json{{"auth", "tok-3"}}).ExecuteAsync<Json>({}));
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[0], "[LOG] POST request to " + Url("/auth") + "\n\n{\"auth\":\"***\"}\n");
    EXPECT_EQ(logger->lines[1], "[LOG] POST response 200 from " + Url("/auth") +
                                    "\n\n{\"access_token\":\"***\",\"refresh_token\":\"***\",\"user\":\"u\"}\n");
}

TEST_F(PipelineTest, ABareRefreshTokenBodyIsMaskedInLogLines) {
    server.Script({200, "{}", "application/json", {}});
    Value(client->Post(Url("/refresh"), std::string("eyJhbGciOi.eyJzdWIiOi.c2lnbmF0dXJl")).ExecuteAsync<Json>({}));
    ASSERT_FALSE(logger->lines.empty());
    EXPECT_EQ(logger->lines[0].find("c2lnbmF0dXJl"), std::string::npos) << logger->lines[0];
    EXPECT_NE(logger->lines[0].find("***"), std::string::npos) << logger->lines[0];
}

TEST_F(PipelineTest, AnUnauthorizedReplyIsLoggedAndRethrownAsAProtocolError) {
    server.Script({401, "", "", {}});
    std::exception_ptr failure = Failure(client->Get(Url("/me")).ExecuteAsync({}));
    const auto* web = Engine::ExceptionAs<Engine::Web::WebRequestException>(failure);
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->Result(), Engine::Web::WebResult::ProtocolError);
    EXPECT_EQ(web->ResponseCode(), 401);
    ASSERT_EQ(logger->lines.size(), 2u);
    EXPECT_EQ(logger->lines[1], "[LOG] Request Http Error code 401: GET " + Url("/me") +
                                    " Message:HTTP/1.1 401 Unauthorized result:ProtocolError");
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(tracker->unstable.empty());
    EXPECT_TRUE(tracker->restored.empty());
}

TEST_F(PipelineTest, TheErrorLineMasksTokensInTheReplyText) {
    server.Script({500, "{\"refresh_token\":\"tok-9\"", "text/plain", {}});
    Failure(client->Get(Url("/x")).ExecuteAsync({}));
    EXPECT_EQ(logger->lines.back(), "[LOG] Request Http Error code 500: GET " + Url("/x") +
                                        " Message:HTTP/1.1 500 Internal Server Error\n{\"refresh_token\":\"***\" "
                                        "result:ProtocolError");
}

TEST_F(PipelineTest, TruncatedLogsAtLengthZeroAreEmptyAndNoneWritesNothing) {
    settings->truncateLogs = true;
    settings->maxLogMessageLength = 0;
    server.Script({200, "ok", "text/plain", {}});
    Value(client->Get(Url("/a")).ExecuteAsync({}));
    EXPECT_EQ(logger->lines, (std::vector<std::string>{"[LOG] ", "[LOG] "}));

    settings->maxLogMessageLength = 10;
    logger->lines.clear();
    server.Script({200, "ok", "text/plain", {}});
    Value(client->Get(Url("/a")).ExecuteAsync({}));
    EXPECT_EQ(logger->lines[0], "[LOG] GET reques");

    settings->logLevel = LogLevel::None;
    logger->lines.clear();
    server.Script({404, "", "", {}});
    Failure(client->Get(Url("/a")).ExecuteAsync({}));
    EXPECT_TRUE(logger->lines.empty());
}
