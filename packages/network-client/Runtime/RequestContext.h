#pragma once

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Stopwatch.h"
#include "engine/core/TimeSpan.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/FrameWait.h"
#include "engine/core/TypeName.h"
#include "packages/network-client/Runtime/IRequestHandler.h"
#include "packages/network-client/Runtime/RequestHeaders.h"
#include "packages/network-client/Runtime/RequestPayload.h"
#include "packages/network-client/Runtime/RequestQuery.h"
#include "packages/network-client/Runtime/RetrySettings.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Kelmora::NetworkClient {

class RequestContextBuilder;

// One request in flight, made by RequestContextBuilder::Complete. Handlers that change a request pass a
// copy inward (RequestContextBuilderExtensions::Rebuild); whoever makes a context disposes it. Held by
// shared_ptr, so a send running in the background keeps its context alive.
class RequestContext : public IRequestHandler {
public:
    ~RequestContext() override;
    RequestContext(const RequestContext&) = delete;
    RequestContext& operator=(const RequestContext&) = delete;

    const std::string& Endpoint() const { return endpoint; }
    const std::string& Url() const { return url; }
    const std::string& Method() const { return method; }
    const RequestPayload& Payload() const { return payload; }
    bool ShouldAuthenticate() const { return shouldAuthenticate; }
    bool SupportCompression() const { return supportCompression; }
    const Kelmora::NetworkClient::RetrySettings& GetRetrySettings() const { return retrySettings; }
    const std::optional<std::string>& BodyData() const { return bodyData; }
    const std::shared_ptr<IResponse>& Response() const { return response; }
    const RequestHeaders& Headers() const { return headers; }
    const RequestQuery& Query() const { return query; }
    // The "Content-Type" and "Accept-Encoding" header values, "" when absent.
    std::string ContentType() const;
    std::string AcceptEncoding() const;
    int TimeoutInSeconds() const { return retrySettings.timeoutInSeconds; }
    Engine::CancellationToken CancellationToken() const { return cancellationToken; }
    // networkRetryCount >= tryCount: N retries give N + 1 sends.
    bool HasRetries() const { return retrySettings.networkRetryCount >= tryCount; }
    int TryCount() const { return tryCount; }

    Kelmora::NetworkClient::Status GetStatus() const override { return status; }
    // Complete, with a reply whose code lies in 200..299.
    bool IsSuccess() const override;
    Engine::Task<std::shared_ptr<IResponse>> CompleteTask() const override { return completionSource.Task(); }
    // Cancels the linked source, which also ends every copy made from this context.
    void Cancel() override;
    // Stops the attempt timer, lets the linked source go and returns both maps to the pool.
    void Dispose() override;

    // Restarts the attempt timer and counts one more try.
    void CountRetry();
    void SetHeader(const std::string& key, const std::string& value) { headers.Add(key, value); }
    // The rest of the attempt window (timeoutInSeconds less the attempt's time, at least zero, in whole
    // milliseconds) as a wait of scaled game time that ends early, cancelled, with the token. Sets Timeout.
    Engine::FrameWait GetTimeout(Engine::TimeSpan& wait);
    // Stops the attempt timer.
    void Complete() { stopwatch.Stop(); }

    void OnSend() { status = Status::Processing; }
    void OnComplete(std::shared_ptr<IResponse> reply);
    void OnFail(std::exception_ptr failure);
    void OnCancel();

private:
    friend class RequestContextBuilder;
    RequestContext() = default;

    std::string endpoint;
    std::string url;
    std::string method;
    RequestPayload payload;
    bool shouldAuthenticate = false;
    bool supportCompression = false;
    Kelmora::NetworkClient::RetrySettings retrySettings;
    std::optional<std::string> bodyData;
    std::shared_ptr<IResponse> response;
    Engine::CancellationTokenSource cancellationSource;
    Engine::CancellationToken cancellationToken;
    Engine::Stopwatch stopwatch;
    Engine::CompletionSource<std::shared_ptr<IResponse>> completionSource;
    RequestHeaders headers;
    RequestQuery query;
    Kelmora::NetworkClient::Status status = Status::Pending;
    int tryCount = 0;
    bool disposed = false;
};

} // namespace Kelmora::NetworkClient

ENGINE_TYPE_NAME(Kelmora::NetworkClient::RequestContext, "Kelmora.NetworkClient.RequestContext")
