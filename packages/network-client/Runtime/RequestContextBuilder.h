#pragma once

#include "engine/core/CancellationToken.h"
#include "packages/network-client/Runtime/RequestContext.h"
#include "packages/network-client/Runtime/RequestSettings.h"

#include <memory>
#include <optional>
#include <string>

namespace Kelmora::NetworkClient {

// Collects what a new RequestContext holds; Complete makes it (and returns the builder's maps to the pool).
class RequestContextBuilder {
public:
    RequestContextBuilder(std::string endpoint, const RequestSettings& settings, Engine::CancellationToken token);
    // A copy of `context`: everything but its state, linked to its token, so cancelling it ends the copy.
    explicit RequestContextBuilder(const RequestContext& context);

    RequestContextBuilder& WithEndpoint(std::string value);
    RequestContextBuilder& WithMethod(std::string value);
    RequestContextBuilder& WithPayload(RequestPayload value);
    RequestContextBuilder& WithAuthentication(bool value);
    RequestContextBuilder& WithCompression(bool value);
    RequestContextBuilder& WithRetrySettings(RetrySettings value);
    RequestContextBuilder& WithHeader(const std::string& key, const std::string& value);
    RequestContextBuilder& WithHeaders(const RequestHeaders& value);
    RequestContextBuilder& WithQueryParam(const std::string& key, const Engine::FormatArg& value);
    RequestContextBuilder& WithBodyData(std::optional<std::string> value);

    // Throws ArgumentNullException naming "endpoint" for an empty endpoint.
    std::shared_ptr<RequestContext> Complete();

private:
    std::string endpoint;
    std::string method;
    RequestPayload payload;
    bool requireAuthentication = false;
    bool supportCompression = false;
    RetrySettings retrySettings;
    RequestHeaders headers;
    RequestQuery query;
    std::optional<std::string> bodyData;
    Engine::CancellationToken cancellationToken;
};

namespace RequestContextBuilderExtensions {
inline RequestContextBuilder Rebuild(const RequestContext& context) {
    return RequestContextBuilder(context);
}
} // namespace RequestContextBuilderExtensions

} // namespace Kelmora::NetworkClient
