/*
 * Declares the client that hands out a request builder per call, each primed from one header list
 * owned by the client.
 */
#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Inject.h"
#include "packages/network-client/Runtime/INetworkClient.h"

#include <memory>

namespace Kelmora::NetworkClient {

class NetworkClient : public INetworkClient {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<RequestBuilder::Factory>>;

    explicit NetworkClient(std::shared_ptr<RequestBuilder::Factory> factory);

    // Returns the live list, not a copy, so a header added here goes to every request created
    // afterwards through this client.
    RequestHeaders& Headers() override { return headers; }
    RequestBuilder Get(std::string url) override;
    RequestBuilder Put(std::string url, RequestPayload payload) override;
    RequestBuilder Post(std::string url, RequestPayload payload) override;

private:
    RequestBuilder Create(std::string url, std::string method);

    std::shared_ptr<RequestBuilder::Factory> factory;
    RequestHeaders headers;
};

} // namespace Kelmora::NetworkClient

ENGINE_TYPE_NAME(Kelmora::NetworkClient::NetworkClient, "Kelmora.NetworkClient.NetworkClient")
