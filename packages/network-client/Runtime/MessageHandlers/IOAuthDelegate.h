#pragma once

#include "engine/core/TypeName.h"
#include "engine/tasks/Task.h"
#include "packages/network-client/Runtime/RequestContext.h"

#include <exception>
#include <memory>

namespace Kelmora::NetworkClient::MessageHandlers {

// What the OAuth handler asks of whoever keeps the tokens.
class IOAuthDelegate {
public:
    virtual ~IOAuthDelegate() = default;

    // True when the context now carries what it needs to be sent (a bearer header, or none needed).
    virtual Engine::Task<bool> EnsureToken(std::shared_ptr<RequestContext> context) = 0;
    // Obtains new tokens: true, or a failure.
    virtual Engine::Task<bool> RefreshToken(std::shared_ptr<RequestContext> context) = 0;
    // A web-request failure of kind protocol error with code 401.
    virtual bool IsAuthException(std::exception_ptr failure) const;
};

} // namespace Kelmora::NetworkClient::MessageHandlers

ENGINE_TYPE_NAME(Kelmora::NetworkClient::MessageHandlers::IOAuthDelegate,
                 "Kelmora.NetworkClient.MessageHandlers.IOAuthDelegate")
