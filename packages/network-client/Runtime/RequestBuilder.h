#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/Exceptions.h"
#include "engine/di/Inject.h"
#include "engine/tasks/Task.h"
#include "packages/network-client/Runtime/INetworkClientSettings.h"
#include "packages/network-client/Runtime/IRequestHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/IMessageHandler.h"
#include "packages/network-client/Runtime/RequestSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Kelmora::NetworkClient {

// Describes one request fluently and executes it through the client's chain. Take a new one from the
// factory for every request.
//
//   auto state = co_await client.Get(url).WithQuery("id", 7).EnableCompression().ExecuteAsync<GameState>(token);
class RequestBuilder {
public:
    // Makes builders for endpoints; the chain and settings are the client's.
    class Factory {
    public:
        using Inject = Engine::DI::Inject<std::shared_ptr<MessageHandlers::IMessageHandler>,
                                          std::shared_ptr<INetworkClientSettings>>;

        Factory(std::shared_ptr<MessageHandlers::IMessageHandler> messageHandler,
                std::shared_ptr<INetworkClientSettings> settings);
        RequestBuilder Create(std::string endpoint) const;

    private:
        std::shared_ptr<MessageHandlers::IMessageHandler> messageHandler;
        std::shared_ptr<INetworkClientSettings> settings;
    };

    // Sets "Content-Type" to "application/json" and takes the retry settings from `settings`.
    RequestBuilder(std::string endpoint, std::shared_ptr<MessageHandlers::IMessageHandler> messageHandler,
                   const INetworkClientSettings& settings);

    RequestBuilder& WithMethod(std::string method);
    RequestBuilder& WithPayload(RequestPayload payload);
    // Text goes out as it is; anything else as its JSON.
    RequestBuilder& WithPayload(std::string text) { return WithPayload(RequestPayload(std::move(text))); }
    RequestBuilder& WithPayload(const char* text) { return WithPayload(RequestPayload(std::string(text))); }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string> && !std::is_same_v<T, RequestPayload>)
    RequestBuilder& WithPayload(const T& payload) {
        return WithPayload(RequestPayload(Engine::Json(payload)));
    }
    RequestBuilder& RequireAuthentication();
    // Compresses the body and asks for a compressed reply ("Accept-Encoding: gzip").
    RequestBuilder& EnableCompression();
    RequestBuilder& WithRetryPolicy(RetrySettings retrySettings);
    RequestBuilder& WithHeader(const std::string& key, const std::string& value);
    RequestBuilder& WithHeaders(const RequestHeaders& headers);
    RequestBuilder& WithQuery(const std::string& key, const Engine::FormatArg& value);
    RequestBuilder& WithQueries(const RequestQuery& queries);

    // Sends the request and gives the reply's value: T from the reply's JSON, or the reply text for
    // std::string; T's default when the reply carries no value. Failures propagate.
    template <class T>
    Engine::Task<T> ExecuteAsync(Engine::CancellationToken token) {
        constexpr ValueKind kind = std::is_same_v<T, std::string> ? ValueKind::Text : ValueKind::Typed;
        return ValueOf<T>(Execute(kind, std::move(token)));
    }
    // Sends the request for no value: any 2xx reply succeeds.
    Engine::Task<void> ExecuteAsync(Engine::CancellationToken token);

    // Starts sending without waiting and returns the request's handle, which the caller disposes.
    template <class T>
    std::shared_ptr<IRequestHandler> ExecuteHandler(Engine::CancellationToken token) {
        return Start(std::is_same_v<T, std::string> ? ValueKind::Text : ValueKind::Typed, std::move(token));
    }
    std::shared_ptr<IRequestHandler> ExecuteHandler(Engine::CancellationToken token) {
        return Start(ValueKind::None, std::move(token));
    }

    const RequestSettings& Settings() const { return settings; }
    const std::string& Endpoint() const { return endpoint; }

private:
    // Builds the context now; an empty endpoint makes a task that fails.
    Engine::Task<std::optional<Engine::Json>> Execute(ValueKind kind, Engine::CancellationToken token);
    std::shared_ptr<IRequestHandler> Start(ValueKind kind, Engine::CancellationToken token);

    template <class T>
    static Engine::Task<T> ValueOf(Engine::Task<std::optional<Engine::Json>> reply) {
        std::optional<Engine::Json> value = co_await std::move(reply);
        if (!value)
            co_return T{};
        co_return ConvertValue<T>(*value);
    }
    template <class T>
    static T ConvertValue(const Engine::Json& value) {
        try {
            return value.get<T>();
        } catch (const Engine::Json::exception& error) {
            throw Engine::JsonException(error.what());
        }
    }

    std::string endpoint;
    std::shared_ptr<MessageHandlers::IMessageHandler> messageHandler;
    RequestSettings settings;
};

} // namespace Kelmora::NetworkClient
