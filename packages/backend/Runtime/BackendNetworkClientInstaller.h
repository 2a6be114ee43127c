#pragma once

#include "engine/core/TypeName.h"
#include "packages/network-client/Runtime/NetworkClientInstaller.h"

namespace Kelmora::Backend {

// The plain backend chain, from the outside in: JSON, string payload, offline replies, retry, gzip,
// log, send. Used by the authorisation service and, with the ping converter, by the ping client.
class BackendNetworkClientInstaller : public NetworkClient::NetworkClientInstaller {
public:
    using NetworkClientInstaller::NetworkClientInstaller;

protected:
    void BindMessageHandlers(Engine::DI::DiContainer& child) override;
};

} // namespace Kelmora::Backend

ENGINE_TYPE_NAME(Kelmora::Backend::BackendNetworkClientInstaller, "Kelmora.Backend.BackendNetworkClientInstaller")
