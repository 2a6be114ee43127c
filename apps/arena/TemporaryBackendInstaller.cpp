/*
 * Binds the backend, ads, ping and error handling services into the scene's container, using two
 * settings assets. InstallBindings checks the assets, runs the package installers and adds the
 * app's own bindings; InstallPingClient builds a second network client in a child container. Both
 * clients use the same network settings.
 */
#include "apps/arena/TemporaryBackendInstaller.h"

#include "apps/arena/LoggingErrorHandler.h"
#include "apps/arena/TemporaryBackendStart.h"
#include "engine/assets/TypeDescription.h"
#include "engine/core/Exceptions.h"
#include "engine/di/DiContainer.h"
#include "packages/ads/Runtime/Applovin/ApplovinAdsInstaller.h"
#include "packages/backend/Runtime/BackendInstaller.h"
#include "packages/backend/Runtime/BackendNetworkClientInstaller.h"
#include "packages/logger/ClientLoggerInstaller.h"
#include "packages/network-client/Runtime/Connections/IConnectionEvents.h"
#include "packages/network-client/Runtime/INetworkClient.h"
#include "packages/ping-service/PingServiceInstaller.h"
#include "packages/ping-service/PingServiceJsonConverter.h"

namespace Arena {

namespace {

// The client logger with an empty handler chain: its lines reach the engine log as they are.
class PassThroughLoggerInstaller : public Kelmora::Logger::ClientLoggerInstaller {
protected:
    // Overriding this with an empty body is what leaves the handler chain empty.
    void DecorateLogHandlers(Engine::DI::DiContainer&) override {}
};

} // namespace

void TemporaryBackendInstaller::Describe(Engine::TypeDescription<TemporaryBackendInstaller>& type) {
    type.Base<Engine::DI::MonoInstaller>()
        .Field("backendApiSettings", &TemporaryBackendInstaller::backendApiSettings)
        .Field("networkSettings", &TemporaryBackendInstaller::networkSettings);
}

void TemporaryBackendInstaller::InstallBindings() {
    // Checked before the first binding, so a missing asset leaves the container untouched.
    if (!backendApiSettings || !networkSettings)
        throw Engine::InvalidOperationException("TemporaryBackendInstaller needs its BackendApiSettings and "
                                                "NetworkClientSettings assets (fields \"backendApiSettings\", "
                                                "\"networkSettings\").");
    Engine::DI::DiContainer& container = Container();
    container.Install<PassThroughLoggerInstaller>();
    container.Install<Kelmora::Backend::BackendInstaller>(
        backendApiSettings, std::shared_ptr<Kelmora::NetworkClient::INetworkClientSettings>(networkSettings));
    InstallPingClient();
    container.Install<Kelmora::Ads::Applovin::ApplovinAdsInstaller>();
    // The Session token comes from the app installer on the same scene context.
    container.BindInterfacesTo<LoggingErrorHandler>().AsSingle();
    // Nothing has to ask for this component: NonLazy has the container create it, on a new object
    // of its own.
    container.Bind<TemporaryBackendStart>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("TemporaryBackendStart")
        .AsSingle()
        .NonLazy();
}

void TemporaryBackendInstaller::InstallPingClient() {
    Engine::DI::DiContainer& container = Container();
    // The child keeps the ping client's bindings, with their own JSON converter, apart from those
    // BackendInstaller makes in the main container.
    std::shared_ptr<Engine::DI::DiContainer> child = container.CreateSubContainer();
    child->Install<Kelmora::Backend::BackendNetworkClientInstaller>(
        std::make_shared<Kelmora::PingService::PingServiceJsonConverter>(),
        std::shared_ptr<Kelmora::NetworkClient::INetworkClientSettings>(networkSettings));
    // Only the connection events and the client itself are exposed from the child. Transient here
    // means each request goes to the child again, whose own bindings decide whether an instance is
    // shared.
    container.Bind<Kelmora::NetworkClient::Connections::IConnectionEvents>()
        .FromSubContainerResolve()
        .ByInstance(child)
        .AsTransient();
    container.Bind<Kelmora::NetworkClient::INetworkClient>().FromSubContainerResolve().ByInstance(child).AsTransient();
    // Goes into the main container, not the child, and takes the backend settings asset as its
    // source of ping URLs.
    container.Install<Kelmora::PingService::PingServiceInstaller>(
        std::shared_ptr<Kelmora::PingService::IPingUrlSettings>(backendApiSettings));
}

} // namespace Arena
