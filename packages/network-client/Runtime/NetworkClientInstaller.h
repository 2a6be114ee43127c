#pragma once

#include "engine/core/TypeName.h"
#include "engine/di/Fwd.h"
#include "engine/di/Installer.h"
#include "packages/network-client/Runtime/IJsonConverter.h"
#include "packages/network-client/Runtime/INetworkClientSettings.h"

#include <memory>

namespace Kelmora::NetworkClient {

// Builds one client instance in a child container of its own and exports only its INetworkClient and
// IConnectionEvents to the installing container:
//   1. in the child, each single: INetworkClient to NetworkClient, RequestBuilder::Factory, and
//      ConnectionTracker to IConnectionTracker and IConnectionEvents;
//   2. BindMessageHandlers(child);
//   3. in the child, the settings and the converter instances;
//   4. in the installing container, INetworkClient and IConnectionEvents, single, from the child.
// The child holds no start-up, per-frame or clean-up hooks, so it has no kernel. Handlers find the
// client logger (and anything else they need) in the installing container and its parents.
//
// Derived installers choose the chain by overriding BindMessageHandlers: they add their decorators
// first and then call the base form, which binds the send handler and adds StringPayloadHandler and
// JsonSerializeHandler; the first decorator added wraps the send handler, the last is the outermost.
class NetworkClientInstaller : public Engine::DI::Installer {
public:
    NetworkClientInstaller(std::shared_ptr<IJsonConverter> jsonConverter,
                           std::shared_ptr<INetworkClientSettings> settings);

    void InstallBindings() override;

protected:
    virtual void BindMessageHandlers(Engine::DI::DiContainer& child);

private:
    std::shared_ptr<IJsonConverter> jsonConverter;
    std::shared_ptr<INetworkClientSettings> settings;
};

} // namespace Kelmora::NetworkClient

ENGINE_TYPE_NAME(Kelmora::NetworkClient::NetworkClientInstaller, "Kelmora.NetworkClient.NetworkClientInstaller")
