/*
 * Wires connection handling into the installing container, keeping the backend's network client
 * chain in a child container. Only two of the child's contracts are re-exposed by the parent,
 * through bindings that resolve from the child, while the error handler and the ping service are
 * bound in the parent itself.
 */
#include "Scripts/Connection/ConnectionInstaller.h"

#include "Scripts/Connection/ConnectionErrorHandler.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/backend/Runtime/BackendNetworkClientInstaller.h"
#include "packages/network-client/Runtime/Connections/IConnectionEvents.h"
#include "packages/network-client/Runtime/INetworkClient.h"
#include "packages/ping-service/PingServiceInstaller.h"
#include "packages/ping-service/PingServiceJsonConverter.h"

namespace Game::Connection {

ConnectionInstaller::ConnectionInstaller(std::shared_ptr<Kelmora::NetworkClient::NetworkClientSettings> networkSettings,
                                         std::shared_ptr<Kelmora::PingService::IPingUrlSettings> pingUrlSettings)
    : networkSettings(std::move(networkSettings)), pingUrlSettings(std::move(pingUrlSettings)) {
    // The parameters share the members' names and have been moved from, so "this->" is needed to
    // test the stored pointers.
    if (!this->networkSettings)
        throw Engine::ArgumentNullException("networkSettings");
    if (!this->pingUrlSettings)
        throw Engine::ArgumentNullException("pingUrlSettings");
}

void ConnectionInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    // The child receives its own bindings below, so the client settings and the JSON converter are
    // installed there rather than in the parent.
    std::shared_ptr<Engine::DI::DiContainer> child = container.CreateSubContainer();
    container.BindInterfacesTo<ConnectionErrorHandler>().AsSingle();
    // The settings pointer is converted explicitly to its interface type, so the installer is
    // handed the interface rather than the concrete class.
    child->Install<Kelmora::Backend::BackendNetworkClientInstaller>(
        std::make_shared<Kelmora::PingService::PingServiceJsonConverter>(),
        std::shared_ptr<Kelmora::NetworkClient::INetworkClientSettings>(networkSettings));
    // Both forwarding bindings hold the same child instance, so the events and the client come
    // from one network chain.
    container.Bind<Kelmora::NetworkClient::Connections::IConnectionEvents>()
        .FromSubContainerResolve()
        .ByInstance(child)
        .AsTransient();
    container.Bind<Kelmora::NetworkClient::INetworkClient>().FromSubContainerResolve().ByInstance(child).AsTransient();
    container.Install<Kelmora::PingService::PingServiceInstaller>(pingUrlSettings);
}

} // namespace Game::Connection
