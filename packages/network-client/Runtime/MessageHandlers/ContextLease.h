#pragma once

#include "packages/network-client/Runtime/RequestContext.h"

#include <memory>

namespace Kelmora::NetworkClient::MessageHandlers {

// Disposes a copy a handler made once the handler's step ends, whichever way it ends; holds nothing when
// the handler passed the context on unchanged.
class ContextLease {
public:
    ContextLease() = default;
    explicit ContextLease(std::shared_ptr<RequestContext> copy) : copy(std::move(copy)) {}
    ContextLease(ContextLease&&) = default;
    ContextLease& operator=(ContextLease&&) = default;
    ~ContextLease() {
        if (copy)
            copy->Dispose();
    }

private:
    std::shared_ptr<RequestContext> copy;
};

} // namespace Kelmora::NetworkClient::MessageHandlers
