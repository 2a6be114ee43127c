/*
 * Carries a request's options from RequestBuilder to RequestContextBuilder, which copies them. The
 * pooled maps make the struct move-only.
 */
#pragma once

#include "packages/network-client/Runtime/RequestHeaders.h"
#include "packages/network-client/Runtime/RequestPayload.h"
#include "packages/network-client/Runtime/RequestQuery.h"
#include "packages/network-client/Runtime/RetrySettings.h"

#include <string>

namespace Kelmora::NetworkClient {

// What a request builder has collected.
struct RequestSettings {
    // Empty until WithMethod sets it; no default is filled in here.
    std::string method;
    bool requireAuthentication = false;
    bool supportCompression = false;
    Kelmora::NetworkClient::RetrySettings retrySettings;
    RequestHeaders headers;
    RequestQuery query;
    RequestPayload payload;
};

} // namespace Kelmora::NetworkClient
