/*
 * Wires one client and its handler chain into a child container, then exposes two interfaces from
 * it to the installing container. The constructor rejects null collaborators, so InstallBindings
 * can bind both instances without checking.
 */
#include "packages/network-client/Runtime/NetworkClientInstaller.h"

#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/network-client/Runtime/Connections/ConnectionTracker.h"
#include "packages/network-client/Runtime/MessageHandlers/JsonSerializeHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/StringPayloadHandler.h"
#include "packages/network-client/Runtime/MessageHandlers/WebRequestSendHandler.h"
#include "packages/network-client/Runtime/NetworkClient.h"

namespace Kelmora::NetworkClient {

NetworkClientInstaller::NetworkClientInstaller(std::shared_ptr<IJsonConverter> jsonConverter,
                                               std::shared_ptr<INetworkClientSettings> settings)
    : jsonConverter(std::move(jsonConverter)), settings(std::move(settings)) {
    if (!this->jsonConverter)
        throw Engine::ArgumentNullException("jsonConverter");
    if (!this->settings)
        throw Engine::ArgumentNullException("settings");
}

void NetworkClientInstaller::InstallBindings() {
    Engine::DI::DiContainer& container = Container();
    std::shared_ptr<Engine::DI::DiContainer> child = container.CreateSubContainer();
    child->Bind<INetworkClient>().To<NetworkClient>().AsSingle();
    child->Bind<RequestBuilder::Factory>().AsSingle();
    // One single tracker serves both interfaces, so the events exported below come from the same
    // object that handlers in the child report to.
    child->BindInterfacesTo<Connections::ConnectionTracker>().AsSingle();
    // A virtual call, so a derived installer's chain is bound here.
    BindMessageHandlers(*child);
    child->Bind<INetworkClientSettings>().FromInstance(settings);
    child->Bind<IJsonConverter>().FromInstance(jsonConverter);

    // Both exports name the same child, which keeps the client and its connection events paired; a
    // second installer creates a child of its own.
    container.Bind<INetworkClient>().FromSubContainerResolve().ByInstance(child).AsSingle();
    container.Bind<Connections::IConnectionEvents>().FromSubContainerResolve().ByInstance(child).AsSingle();
}

void NetworkClientInstaller::BindMessageHandlers(Engine::DI::DiContainer& child) {
    using namespace MessageHandlers;
    // Requests pass through JsonSerializeHandler, then StringPayloadHandler, then the send
    // handler; replies return the other way. If an override adds RetryHandler before calling this
    // form, it sits between StringPayloadHandler and the send handler.
    child.Bind<IMessageHandler>().To<WebRequestSendHandler>().AsSingle();
    child.Decorate<IMessageHandler>().With<StringPayloadHandler>().With<JsonSerializeHandler>();
}

} // namespace Kelmora::NetworkClient
