/*
 * Default test for a 401 reply among failures: false for a null pointer, another exception type,
 * or a code such as 403.
 */
#include "packages/network-client/Runtime/MessageHandlers/IOAuthDelegate.h"

#include "engine/core/ExceptionAs.h"
#include "engine/web/WebRequestException.h"

namespace Kelmora::NetworkClient::MessageHandlers {

bool IOAuthDelegate::IsAuthException(std::exception_ptr failure) const {
    const auto* web = failure ? Engine::ExceptionAs<Engine::Web::WebRequestException>(failure) : nullptr;
    return web != nullptr && web->Result() == Engine::Web::WebResult::ProtocolError && web->ResponseCode() == 401;
}

} // namespace Kelmora::NetworkClient::MessageHandlers
