#pragma once

#include "engine/core/TypeName.h"
#include "packages/network-client/Runtime/NetworkClientInstaller.h"

namespace Kelmora::Backend {

// The authenticated backend chain, from the outside in: JSON, string payload, offline replies, retry,
// OAuth (with OAuthDelegate as its IOAuthDelegate), log, gzip, send. The log handler sees requests
// before compression here.
class BackendAuthNetworkClientInstaller : public NetworkClient::NetworkClientInstaller {
public:
    using NetworkClientInstaller::NetworkClientInstaller;

protected:
    void BindMessageHandlers(Engine::DI::DiContainer& child) override;
};

} // namespace Kelmora::Backend

ENGINE_TYPE_NAME(Kelmora::Backend::BackendAuthNetworkClientInstaller,
                 "Kelmora.Backend.BackendAuthNetworkClientInstaller")
